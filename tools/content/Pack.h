#pragma once
// The content packer's steps: each turns one content source into one installed file, with the client's
// own writers. A step that fails throws std::runtime_error naming the file and the fault, and leaves no
// partial output behind.
//
// EXAMPLE:
//   content::packTable("content/tables/cardRole.json", stage / "config/plan/config/cardRole.amf");
//   content::packStore(tree / "assets/head.gf", tree / "assets/body.gf", stage, {"config/plan/config.mbin"});

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/Media.h"
#include "tools/content/Picture.h"

namespace content {

// An installed AMF3 file node (config_platform.amf, hint.amf) of a JSON document.
void packNode(const std::filesystem::path& json, const std::filesystem::path& out);
// A table's rows as one AMF3 value. The JSON is an array of row objects, or {"columns": [...], "rows":
// [[...], ...]} with one cell per column.
void packTable(const std::filesystem::path& json, const std::filesystem::path& out);
// The pack object of one language of the source table.
void packLanguage(const std::filesystem::path& texts, const std::string& language, const std::filesystem::path& out);
// The configuration pack's table list: every table stored under its own name beside the pack.
void packTableList(const std::filesystem::path& out, const std::vector<std::string>& tables);
// One picture of the content: its path in the installed tree or the data pack, its size and kind, and
// where a real picture may be found instead of the drawn stand-in.
struct PictureSource {
  std::filesystem::path path;
  int width = 0, height = 0;
  std::string kind;
  NameText names = NameText::Hidden;
  std::string caption;  // the word the real picture carries, "" for none
  double captionSize = 0;  // its letters' size in the picture's pixels; 0: as large as fits
  std::filesystem::path artFolder;  // empty: no real art
};
// The picture: the real one of the art folder with the same path, or else the same file name, as it is;
// else the drawn stand-in, PNG.
void packPicture(const std::filesystem::path& out, const PictureSource& source);
// The opening video, FLV.
void packVideo(const std::filesystem::path& out, const VideoShape& shape);
// A short tune named after the file, MP3.
void packSound(const std::filesystem::path& out, double milliseconds);
// The description of a stand-in page arrow movie (a small JSON text); the store draws its frames and packs
// it as a package holding the movie named after the file.
// `shape` is "right", "left", "glow" (a highlight that points nowhere) or "button" (the glow around a button).
void packArrowMovie(const std::filesystem::path& out, int frames, int width, int height, const std::string& shape);
// The shipped data pack of the named files below `folder`, typed by extension (.amf tables, .glan
// language packs, .mbin the table list, .png and .jpg bitmaps, .mp3 sounds, .as3Movie arrow descriptions as
// movie packages, anything else plain bytes); the entry count.
size_t packStore(const std::filesystem::path& head, const std::filesystem::path& body,
                 const std::filesystem::path& folder, const std::vector<std::string>& entries);

}  // namespace content
