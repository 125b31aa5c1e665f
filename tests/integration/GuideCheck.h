#pragma once
// The tutorial as a player meets it, read from the road's guide trace (road/GuideTrace.h): the step the guide
// stands on, the box it draws, the target its step names and the words it says. A step's words are its own
// text of the tutorial's table, and its box stands on its target.

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "engine/display/Rectangle.h"
#include "engine/value/Array.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"

namespace road_testing {

struct GuideTrace {
  std::string step;
  std::optional<rt::Rectangle> box, target, dialog;
  std::string targetName;
  std::optional<std::string> says;
};

inline GuideTrace parseGuide(const std::string& text) {
  GuideTrace out;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    rt::Rectangle r;
    if (word == "step") {
      words >> out.step;
    } else if (word == "box" && words >> r.x >> r.y >> r.width >> r.height) {
      out.box = r;
    } else if (word == "target" && words >> out.targetName >> r.x >> r.y >> r.width >> r.height) {
      out.target = r;
    } else if (word == "dialog" && words >> r.x >> r.y >> r.width >> r.height) {
      out.dialog = r;
    } else if (word == "says") {
      out.says = line.size() > 5 ? line.substr(5) : std::string();
    }
  }
  return out;
}

// What is wrong with a drawn step, or nothing: its words against the step's own, its box against its target and
// against the dialog, which must leave it in sight.
inline std::string guideFinding(const GuideTrace& t, const std::map<std::string, std::string>& stepTexts) {
  if (!t.box) return "";
  std::string out;
  const auto own = stepTexts.find(t.step);
  if (!t.says) out += t.step + " says nothing; ";
  else if (own == stepTexts.end()) out += t.step + " has no text of its own but says \"" + *t.says + "\"; ";
  else if (*t.says != own->second) out += t.step + " says \"" + *t.says + "\", its own words are \"" + own->second + "\"; ";
  if (!t.target) {
    out += t.step + " points at nothing shown; ";
  } else {
    const double x = t.box->x + t.box->width / 2, y = t.box->y + t.box->height / 2;
    if (!t.target->contains(x, y)) out += t.step + "'s box stands off its target " + t.targetName + "; ";
  }
  if (t.dialog && t.dialog->intersects(*t.box)) out += t.step + "'s box lies under its dialog; ";
  return out;
}

// The words of each tutorial step in the installed language, by step key, from the content's tables.
inline std::map<std::string, std::string> tutorialTexts(const std::filesystem::path& content) {
  auto json = [](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    auto parsed = rt::jsonParse(s.str());
    return parsed.ok() ? parsed.value() : rt::Value();
  };
  const rt::Value table = json(content / "tables/xinshou.json"), texts = json(content / "language/texts.json");
  const rt::Object* all = texts.asObject() ? texts.asObject()->get("texts").asObject() : nullptr;
  const rt::Array* rows = table.asObject() ? table.asObject()->get("rows").asArray() : nullptr;
  std::map<std::string, std::string> out;
  for (size_t i = 0; all && rows && i < rows->size(); ++i) {
    const rt::Array* row = rows->get(i).asArray();
    if (!row || row->size() < 4) continue;
    const std::string key = std::to_string(row->get(0).toUint32()) + "_" + std::to_string(row->get(1).toUint32());
    rt::Value entry = all->get(std::to_string(static_cast<int64_t>(row->get(3).toNumber())));
    if (const rt::Object* styled = entry.asObject()) entry = styled->get("texts");
    if (const rt::Array* languages = entry.asArray(); languages && languages->size() > 0)
      out[key] = languages->get(0).toString();  // the installed zh_cn
  }
  return out;
}

}  // namespace road_testing
