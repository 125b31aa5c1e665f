// contentpack: turns the content sources under content/ into the files the installed program reads. Each
// command makes one output, so the build re-runs only the steps whose sources changed.
//
//   contentpack node <in.json> <out.amf>                      an installed AMF3 file node
//   contentpack body <in.json> <out.amf>                      a table: its rows as one AMF3 value
//   contentpack glan <texts.json> <language> <out.glan>       the language pack of one language
//   contentpack mbin <out.mbin> <table>...                    the configuration pack's table list
//   contentpack picture <out.png> <width> <height> <kind> <path> [--names] [--art <folder>] [--caption <text>]
//                       [--caption-size <px>]                 a picture: the real one of <folder> with the
//                                                             same path or file name, else a stand-in (with
//                                                             its name written on it under --names)
//   contentpack arrow <out.as3Movie> <frames> <width> <height> <right|left|glow|button>   a page arrow or highlight movie
//   contentpack video <out.flv> <width> <height> <frames> <per second>        the opening video
//   contentpack sound <out.mp3> <milliseconds>                a short tune named after the file
//   contentpack store <head> <body> <folder> <file>...        the shipped data pack of those files

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/content/Pack.h"

// Fontconfig (behind cairo's text) keeps its configuration until the process ends; the leak checker of
// sanitized builds is told.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: contentpack node <in.json> <out.amf>\n"
               "       contentpack body <in.json> <out.amf>\n"
               "       contentpack glan <texts.json> <language> <out.glan>\n"
               "       contentpack mbin <out.mbin> <table>...\n"
               "       contentpack picture <out.png> <width> <height> <kind> <path> [--names] [--art <folder>] [--caption <text>]\n"
               "                  [--caption-size <px>]\n"
               "       contentpack arrow <out.as3Movie> <frames> <width> <height> <right|left|glow|button>\n"
               "       contentpack video <out.flv> <width> <height> <frames> <per second>\n"
               "       contentpack sound <out.mp3> <milliseconds>\n"
               "       contentpack store <head> <body> <folder> <file>...\n");
  return 2;
}

int run(const std::string& command, const std::vector<std::string>& a) {
  if (command == "node" && a.size() == 2) {
    content::packNode(a[0], a[1]);
  } else if (command == "body" && a.size() == 2) {
    content::packTable(a[0], a[1]);
  } else if (command == "glan" && a.size() == 3) {
    content::packLanguage(a[0], a[1], a[2]);
  } else if (command == "mbin" && a.size() >= 2) {
    content::packTableList(a[0], std::vector<std::string>(a.begin() + 1, a.end()));
  } else if (command == "picture" && a.size() >= 5) {
    content::PictureSource source;
    source.path = a[4];
    source.width = std::stoi(a[1]);
    source.height = std::stoi(a[2]);
    source.kind = a[3];
    for (size_t i = 5; i < a.size(); ++i) {
      if (a[i] == "--names") source.names = content::NameText::Shown;
      else if (a[i] == "--art" && i + 1 < a.size()) source.artFolder = a[++i];
      else if (a[i] == "--caption" && i + 1 < a.size()) source.caption = a[++i];
      else if (a[i] == "--caption-size" && i + 1 < a.size()) source.captionSize = std::stod(a[++i]);
      else return usage();
    }
    content::packPicture(a[0], source);
  } else if (command == "arrow" && a.size() == 5 && (a[4] == "right" || a[4] == "left" || a[4] == "glow" ||
                                                    a[4] == "button")) {
    content::packArrowMovie(a[0], std::stoi(a[1]), std::stoi(a[2]), std::stoi(a[3]), a[4]);
  } else if (command == "video" && a.size() == 5) {
    content::packVideo(a[0], {std::stoi(a[1]), std::stoi(a[2]), std::stoi(a[3]), std::stoi(a[4])});
  } else if (command == "sound" && a.size() == 2) {
    content::packSound(a[0], std::stod(a[1]));
  } else if (command == "store" && a.size() >= 4) {
    const size_t count = content::packStore(a[0], a[1], a[2], std::vector<std::string>(a.begin() + 3, a.end()));
    std::printf("data pack: %zu entries\n", count);
  } else {
    return usage();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  try {
    return run(command, std::vector<std::string>(argv + 2, argv + argc));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "contentpack %s: %s\n", command.c_str(), e.what());
    return 1;
  }
}
