#pragma once
// The states of downloads and teams. Each constant's text is the state's value, as log lines show it.

#include <string_view>

namespace frame {

class ItemState {
 public:
  static constexpr std::string_view INIT = "写入数据中";
  static constexpr std::string_view WAIT = "等待下载";
  static constexpr std::string_view CANCEL = "取消下载";
  static constexpr std::string_view FINISH = "下载完毕";
  static constexpr std::string_view COMPLETE = "全部下载完毕";
  static constexpr std::string_view ERROR = "发生错误";
  static constexpr std::string_view START = "开始下载";
  static constexpr std::string_view PROGRESS = "正在下载";
};

// The file kinds of the asset list, by their `type` attribute.
class AssetType {
 public:
  static constexpr std::string_view SWF = "SWF";
  static constexpr std::string_view SWFCLASS = "SWFClass";
  static constexpr std::string_view SWFCLASSLIB = "SWFClassLib";
  static constexpr std::string_view AMFFILE = "AMFFile";
  static constexpr std::string_view AMFFILELIST = "AMFFileList";
  static constexpr std::string_view ZIP = "Zip";
  static constexpr std::string_view XML = "XML";
  static constexpr std::string_view JSON = "JSON";
  static constexpr std::string_view IMAGE = "Image";
  static constexpr std::string_view SOUND = "Sound";
  static constexpr std::string_view BYTE = "Byte";
  static constexpr std::string_view FONT = "Font";
};

// The held content of a file that the running program serves itself.
inline constexpr std::string_view kRootMarker = "frame.bridge.swfRoot";

}  // namespace frame
