/*
 * Works out what the activities panel offers and what a claimed award does to the player. The
 * server's reply goes through parseActivities, and its image links become addresses in
 * bannerAddress, which bannerFolder and staleBanners both build on, so one check decides about
 * each link. applyActivityAward changes the player's model in place, values first, then cards,
 * then items, and gathers amounts and names on the way; awardSummary makes the prompt's text from
 * those. The other functions return plain values, and no state is kept between calls.
 */
#include "game/model/rules/progression/PromotionRules.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/http/HttpRequest.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/g.h"
#include "game/model/rules/CardStats.h"
#include "game/model/rules/ItemRules.h"
#include "game/model/rules/PlayerRecord.h"
#include "game/model/rules/ValueKinds.h"
#include "lib/util/Version.h"

namespace model::progression::promotion {
namespace {

// Numbers are accepted besides strings and written as text; any other kind of value gives the
// empty string.
std::string textOf(const rt::Object& o, std::string_view key) {
  const rt::Value v = o.get(key);
  if (v.isString()) return v.toString();
  if (v.isNumber()) return v.toString();
  return {};
}

// hd_id as an unsigned whole number, from a number or numeric text; 0 for anything else.
uint32_t idOf(const rt::Value& v) {
  // -1 stands for "no number": a value that is neither number nor string keeps it and is turned
  // into 0 by the range check at the end.
  double n = -1;
  if (v.isNumber()) {
    n = v.toNumber();
  } else if (v.isString()) {
    const std::string t = v.toString();
    // Ten digits are enough for the largest uint32_t, 4294967295, and a short run of plain digits
    // cannot make std::stod throw. "9999999999" passes here and becomes 0 in the range check.
    if (t.empty() || t.size() > 10 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return 0;
    n = std::stod(t);
  }
  if (!std::isfinite(n) || n < 0 || n > 4294967295.0 || n != std::floor(n)) return 0;
  return static_cast<uint32_t>(n);
}

std::string nameOf(int64_t languageId, const LangLookup& lang) { return lang(std::to_string(languageId)); }

// The language text of an award record's name (cards by kind 1), "" when there is none.
std::string itemName(const model::ReadModel& read, uint32_t kind, int32_t typeId, const LangLookup& lang) {
  switch (kind) {
    case 1:
      if (auto card = read.cardRole().getItem("card_id", typeId)) return nameOf(card->Cname(), lang);
      return {};
    case 2:
      if (auto equip = read.cardEquip().getItem("Id", typeId)) return nameOf(equip->Name(), lang);
      return {};
    case 3:
    case 8:
      if (auto item = read.itemData().getItem("Itemid", typeId)) return nameOf(item->Name(), lang);
      return {};
    case 7: {
      auto row = read.fragmentCompose().getItem("Itemid", typeId);
      if (!row) return {};
      // A fragment takes the name of the card or equipment it composes. Kinds 1 and 2 do not
      // recurse, so this goes one step deep at most.
      if (row->Type() == 1) return itemName(read, 1, row->Cardid(), lang);
      if (row->Type() == 2) return itemName(read, 2, row->Cardid(), lang);
      return {};
    }
    default: return {};
  }
}

std::string number(double v) {
  // 50.0 is written "50", while 2.5 falls through to std::to_string and reads "2.500000". The 1e15
  // bound keeps the cast within int64_t.
  if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<int64_t>(v));
  return std::to_string(v);
}

// Whether a link, as written or as the web server reads it, names a path under the base.
bool relativeUnderBase(std::string_view link) {
  if (link.empty() || link.front() == '/' || link.find("://") != std::string_view::npos) return false;
  // The cast matters where char is signed: without it the bytes of non-ASCII text would be
  // negative, count as control characters and get the link refused.
  for (char c : link)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F || c == '\\') return false;
  // No path segment may climb out of the base.
  size_t start = 0;
  // Compares whole segments: "a/../b" splits into "a", ".." and "b" and is refused at the second,
  // while "a..b" is one segment and passes. After the last segment start is size + 1, which ends
  // the loop.
  while (start <= link.size()) {
    size_t end = link.find('/', start);
    if (end == std::string_view::npos) end = link.size();
    if (link.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

std::string osVersionWord(std::string_view osText) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < osText.size()) {
    while (i < osText.size() && osText[i] == ' ') ++i;
    const size_t start = i;
    while (i < osText.size() && osText[i] != ' ') ++i;
    // Runs of spaces and spaces at the ends add no empty words, so the count from the end stays
    // right: "A  7.0 B " gives "7.0".
    if (i > start) words.push_back(osText.substr(start, i - start));
  }
  return words.size() < 2 ? std::string() : std::string(words[words.size() - 2]);
}

PromotionSettings promotionSettings(const SettingsFacts& f) {
  PromotionSettings s;
  auto var = [&](std::string_view name) { return f.vars ? f.vars(name) : std::optional<std::string>(); };
  if (f.osType == kOsIos) {
    const bool newer = lib::VersionCompare::compare(osVersionWord(f.osText), kCommentNewSince);
    // No store page of this program is built in: without the variable there is no review address.
    s.commentUrl = var(newer ? kVarCommentNew : kVarCommentOld).value_or("");
    const std::string since = var(kVarShowCommentVer).value_or(std::string(kDefaultShowCommentVer));
    const bool recentEnough = !lib::VersionCompare::compare(since, f.clientVer);
    s.commentOk = recentEnough && var(kVarShowComment).value_or("") == "1";
  }
  // Read on every system, unlike the review settings above. An unset variable means no exam row;
  // any value other than "0" offers it.
  const auto imperial = var(kVarCanImperial);
  s.hasKeju = imperial && *imperial != "0";
  return s;
}

LocalRows localRows(const LocalFacts& f) {
  LocalRows out;
  if (f.runMs >= kReviewAfterMs && f.commentOk)
    out.rows.push_back({RowKind::Review, COMMENT_ID, f.commentState == 3, true});
  if (f.aneOk) {
    for (uint32_t id : f.shareTaskIds)
      out.rows.push_back({RowKind::Share, id, f.shareNum != 0, true});
  } else {
    // Tells a missing adapter from an empty share table: with aneOk set and no task ids there are
    // no share rows either, but this stays false.
    out.shareOff = true;
  }
  if (f.hasKeju) out.rows.push_back({RowKind::Exam, kExamId, false, true});
  return out;
}

std::optional<std::vector<Activity>> parseActivities(std::string_view body) {
  rt::Value parsed;
  try {
    parsed = frame::g::jsonGetObj(body);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  const rt::Array* list = parsed.asArray();
  // An empty array is a valid reply and gives an empty list; nullopt is kept for a body that
  // cannot be read as a list.
  if (!list) return std::nullopt;
  std::vector<Activity> out;
  for (size_t i = 0; i < list->size(); ++i) {
    const rt::Value entry = list->get(i);
    const rt::Object* o = entry.asObject();
    if (!o) continue;
    out.push_back({idOf(o->get("hd_id")), textOf(*o, "image_link"), textOf(*o, "remark")});
  }
  return out;
}

std::optional<std::string> bannerAddress(std::string_view base, std::string_view link) {
  // The server decodes escapes: "%2e%2e/" climbs as "../" does.
  if (base.empty() || !relativeUnderBase(link) || !relativeUnderBase(rt::percentDecode(link))) return std::nullopt;
  // The link is joined as written, not decoded, and no slash is put between, so the base has to
  // bring its own.
  return std::string(base) + std::string(link);
}

std::optional<std::string> bannerFolder(std::string_view base, const std::vector<Activity>& list) {
  if (list.empty()) return std::nullopt;
  const auto last = bannerAddress(base, list.back().imageLink);
  if (!last) return std::nullopt;
  const size_t slash = last->rfind('/');
  if (slash == std::string::npos) return std::nullopt;
  // Keeps the slash: base "b/" and link "x/1.png" give "b/x/1.png" and the folder "b/x/". The
  // slash keeps a neighbour such as "b/x2/" from matching the prefix test in staleBanners.
  std::string folder = last->substr(0, slash + 1);
  // A base without a closing slash can end up longer than the folder: "h/act" with "a.png" joins
  // to "h/acta.png", whose folder is "h/". That lies outside the base, so nothing is returned.
  if (folder.size() < base.size() || folder.compare(0, base.size(), base) != 0) return std::nullopt;
  return folder;
}

std::vector<std::string> staleBanners(std::string_view base, const std::vector<Activity>& list,
                                      const std::vector<std::string>& storedPaths) {
  std::vector<std::string> out;
  const auto folder = bannerFolder(base, list);
  if (!folder) return out;
  // Names come from the whole list, including activities that shownActivity would hide, so their
  // pictures are kept too. A link that bannerAddress refuses adds no name.
  std::vector<std::string> named;
  for (const auto& a : list)
    if (auto address = bannerAddress(base, a.imageLink)) named.push_back(*address);
  for (const auto& path : storedPaths) {
    // A prefix test, so entries in subfolders are looked at as well.
    if (path.compare(0, folder->size(), *folder) != 0) continue;
    if (std::find(named.begin(), named.end(), path) == named.end()) out.push_back(path);
  }
  return out;
}

namespace {

// The amount kept of a player value kind, by its gain field (ValueKinds.h); null for a kind the claim's prompt
// does not name.
double* keptAmount(AwardValues& v, std::string_view gain) {
  // The pointers lead into the caller's v, so the result is good only as long as that object
  // lives.
  const std::pair<std::string_view, double*> fields[] = {
      {"gold", &v.gold},         {"rmb", &v.rmb},     {"prestige", &v.prestige}, {"honor", &v.honor},
      {"friendship", &v.friendship}, {"power", &v.power}, {"energy", &v.energy},     {"exp", &v.exp}};
  for (const auto& [name, field] : fields)
    if (name == gain) return field;
  return nullptr;
}

}  // namespace

// Expects the value, card and item lists of the award to be present, as each is dereferenced
// without a test. Every call adds the award again, so call it once per claim.
AwardResult applyActivityAward(model::InfoModel& info, const model::ReadModel& read,
                               const game::net::Stru_AWARD_INFO& award, const LangLookup& lang) {
  AwardResult r;
  auto user = info.user();
  for (const auto& change : *award.moAwardValueList) {
    const double amount = change->miTargetValue;
    const auto* kind = model::rules::valueKind(change->miChgPropertyType);
    double* kept = kind ? keptAmount(r.values, kind->gain) : nullptr;
    // A kind without one of the eight kept fields is skipped whole: it is neither applied to the
    // player nor summed.
    if (!kept) continue;
    model::rules::applyAward(user, change->miChgPropertyType, amount, read);
    *kept += amount;
  }

  auto cards = info.roleCard();
  const auto held = model::rules::ownItems(info.props());
  for (const auto& record : *award.moCardList) {
    model::InfoRoleCardModel card;
    model::rules::updateCard(card, *record, read, held);
    cards.addItem(card);
    // Counted before the name is looked up, so a card without a language text still gets its
    // notice and is only left out of the gains.
    ++r.cardsAdded;
    if (auto name = itemName(read, 1, record->miCardTypeID, lang); !name.empty()) r.gains += name + " ";
  }

  std::vector<model::rules::ItemRecord> received;
  received.reserve(award.moPropsList->size());
  for (const auto& p : *award.moPropsList) received.push_back(*p);
  auto props = info.props();
  // Works on the merged records, so two records joined into one give a single name with their
  // joint count.
  for (const auto& m : model::rules::addAwardItems(props, received)) {
    if (m.appended) ++r.itemsAdded;
    const std::string name = itemName(read, m.record.miPropsType, m.record.miPropsTypeID, lang);
    if (name.empty()) continue;
    const uint32_t count = m.record.miCount;
    // Fragments show their count even when it is 1; other items show it only from 2 on.
    if (m.record.miPropsType == 7) r.gains += name + lang(kTextFragment) + "x" + std::to_string(count) + " ";
    else if (count > 1) r.gains += name + "x" + std::to_string(count) + " ";
    else r.gains += name + " ";
  }
  r.summary = awardSummary(r.values, r.gains);
  return r;
}

// With exp 50, gold 100 and gains "A " the text is a line break, " 经验 50", " 银两 100", a space and
// "A ". Cards or items that have no name leave gains empty, so an award of only those gives no
// prompt.
std::string awardSummary(const AwardValues& v, const std::string& gains) {
  if (!v.any() && gains.empty()) return {};
  std::string out = "\n";
  const std::pair<std::string_view, double> parts[] = {
      {kSumExp, v.exp},   {kSumPrestige, v.prestige},     {kSumRmb, v.rmb},
      {kSumGold, v.gold}, {kSumHonor, v.honor},           {kSumFriendship, v.friendship},
      {kSumPower, v.power}, {kSumEnergy, v.energy}};
  for (const auto& [label, value] : parts)
    if (value != 0) out += std::string(label) + number(value);
  return out + " " + gains;
}

}  // namespace model::progression::promotion
