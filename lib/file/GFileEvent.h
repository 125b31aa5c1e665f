#pragma once
// "bitmapComplete": a node's decoded object has just become complete (an image file was decoded into it).

#include <memory>
#include <string_view>

#include "engine/display/Event.h"

namespace lib {

class GFileBase;

class GFileEvent : public rt::Event {
  RT_CLASS(GFileEvent, rt::Event, "cn.zuv.data.file.GFileEvent")

 public:
  static constexpr std::string_view BITMAPCOMPLETE = "bitmapComplete";

  static std::shared_ptr<GFileEvent> create(std::string_view type, std::shared_ptr<GFileBase> file);

  const std::shared_ptr<GFileBase>& file() const { return file_; }
  std::shared_ptr<rt::Event> clone() const override;

 protected:
  GFileEvent(std::string_view type, std::shared_ptr<GFileBase> file)
      : rt::Event(type, false, false), file_(std::move(file)) {}
  GFileEvent(const GFileEvent&) = default;

 private:
  std::shared_ptr<GFileBase> file_;
};

}  // namespace lib
