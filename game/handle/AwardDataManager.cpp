/*
 * Turns an award record into changed player state, a gains record and, where something was gained
 * and a panel is named, a played panel. Both applyAward overloads go through applied(), which
 * works in a fixed order: value changes first, then cards, then items, and last the summary markup
 * built from what was added. State and tables are reached through AllData, and nothing is kept
 * here between calls. getGiftString stands apart: it reads only the tables and language texts, and
 * changes no state.
 */
#include "game/handle/AwardDataManager.h"

#include <map>
#include <string>
#include <vector>

#include "engine/base/Numbers.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/text/HtmlText.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/enums/GoodsType.h"
#include "game/handle/HandleKeys.h"
#include "game/handle/LoginHandlers.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/CardStats.h"
#include "game/model/rules/ItemRules.h"
#include "game/model/rules/PlayerRecord.h"
#include "game/model/rules/ValueKinds.h"
#include "game/net/card.h"
#include "ui/language/LanguageManage.h"

namespace handle {
namespace {

std::string lang(std::string_view id) { return ui::language().getString(id); }
std::string langOf(int64_t id) { return lang(std::to_string(id)); }
std::string escaped(const std::string& text) { return rt::HtmlText::escape(text); }

// One summary line: the name in its quality's colour, then "x" and the count in the count colour.
std::string line(int32_t quality, const std::string& name, std::optional<uint32_t> count) {
  // The name goes into the markup as it stands, so callers escape it first; only the colour texts
  // are escaped here. With no count the "x" part is left out.
  std::string out = "<font color=\"" + escaped(lang(keys::qualityColourId(quality))) +
                    "\">" + name + "</font>";
  if (count)
    out += "<font color=\"" + escaped(lang(keys::kCountColour)) + "\">x" + std::to_string(*count) + "</font>";
  return out + "<br>";
}

// A value kind's change on the record that holds it: the player's, his member record or his guild's.
void applyValue(model::InfoModel& info, const model::ReadModel& read, const model::rules::ValueKind& row,
                int32_t amount) {
  // Reads the holder's current value, has creditedValue work out the new one and writes that back.
  // Member and guild values share this path; player values take the rules' own applyAward instead,
  // which also gets the tables.
  auto move = [&](model::BoundView&& holder) {
    const int64_t now = rt::clampedWholeNumber<int64_t>(holder.get(row.shown).toNumber());
    holder.set(row.shown, rt::Value(static_cast<double>(model::rules::creditedValue(row, now, amount, {}))));
  };
  switch (row.holder) {
    case model::rules::ValueHolder::Member: move(info.alliance().me()); break;
    case model::rules::ValueHolder::Guild: move(info.alliance()); break;
    case model::rules::ValueHolder::Player: {
      auto user = info.user();
      model::rules::applyAward(user, static_cast<uint32_t>(row.kind), amount, read);
    }
  }
}

// Card-type groups and equipment groups, in first-seen order.
struct Groups {
  // A vector instead of a map, because the summary lists types in the order they came: types 7, 9,
  // 7 give (7, 2), (9, 1).
  std::vector<std::pair<uint32_t, uint32_t>> entries;  // type id, count
  void add(uint32_t type) {
    for (auto& [t, n] : entries)
      if (t == type) {
        ++n;
        return;
      }
    entries.emplace_back(type, 1);
  }
};

// Returns an empty string for an item type without a summary line or an item whose table row is
// missing. The caller appends that harmlessly: the item is already in the player's list by then.
std::string itemLine(const model::ReadModel& read, const model::rules::ItemRecord& item) {
  const uint32_t count = item.miCount;
  const int32_t typeId = static_cast<int32_t>(item.miPropsTypeID);
  switch (item.miPropsType) {
    case 3:
    case 8: {
      auto row = read.itemData().getItem("Itemid", typeId);
      if (!row) return {};
      return line(row->quality(), escaped(langOf(row->Name())), count > 1 ? std::optional(count) : std::nullopt);
    }
    case 7: {
      auto row = read.fragmentCompose().getItem("Itemid", typeId);
      // What the fragments make, named with the fragment's word after it.
      std::optional<std::pair<int32_t, std::string>> named;
      // The row's type decides which table Cardid points into: 1 is a card, 2 a piece of
      // equipment. If that lookup fails, `named` stays empty and the item gets no line.
      if (row && row->Type() == 1) {
        if (auto card = read.cardRole().getItem("card_id", row->Cardid()))
          named = std::pair{card->Cquality(), langOf(card->Cname())};
      } else if (row && row->Type() == 2) {
        if (auto equip = read.cardEquip().getItem("Id", row->Cardid()))
          named = std::pair{static_cast<int32_t>(equip->quality()), langOf(equip->Name())};
      } else if (typeId == static_cast<int32_t>(model::rules::kUniversalFragment)) {
        // Reached only when the id has no row of type 1 or 2, so the name comes from the language
        // pack and the quality is fixed at 5.
        named = std::pair{5, lang(keys::kUniversalFragmentName)};
      }
      if (!named) return {};
      // Added before escaping, so the whole name is escaped exactly once. Fragments show their
      // count even when it is 1, unlike the items above.
      named->second += lang(keys::kFragmentSuffix);
      return line(named->first, escaped(named->second), count);
    }
    default: return {};
  }
}

// The label of each value kind of a gift pack.
struct GiftLabel {
  int32_t kind;
  std::string_view id;
};
constexpr GiftLabel kGiftLabels[] = {
    {enums::GoodsType::YINLIANG, "GGQ00111"}, {enums::GoodsType::YUANBAO, "GGQ00110"},
    {enums::GoodsType::SHENGWANG, "GGQ00109"}, {enums::GoodsType::RONGYU, "GGQ00112"},
    {enums::GoodsType::YOUQING_DIAN, "GGQ00113"}, {enums::GoodsType::TILI, "GGQ00114"},
    {enums::GoodsType::HUOLI, "GGQ00115"}, {enums::GoodsType::EXP, "GGQ00108"},
};
constexpr std::string_view kGiftSeparator = "，";

}  // namespace

std::string AwardDataManager::getGiftString(int32_t giftId) {
  const auto& read = app::AllData::getInstance().read();
  std::string text;
  for (const auto& row : read.libao().getList("gift_id", giftId)) {
    const int32_t kind = row.award_type();
    const std::string value = std::to_string(row.award_value());
    switch (kind) {
      case enums::GoodsType::CARD:
        if (auto card = read.cardRole().getItem("card_id", row.award_id())) text += langOf(card->Cname()) + "*" + value;
        // This continues the row loop, not the switch, so a card or item row never reaches the
        // label search below.
        continue;
      case enums::GoodsType::EQUIPMENT:
      case enums::GoodsType::CAILIAO:
      case enums::GoodsType::CARD_SP:
      case enums::GoodsType::MAP_SP:
        if (auto item = read.itemData().getItem("Itemid", row.award_id())) text += langOf(item->Name()) + "*" + value;
        continue;
      default: break;
    }
    for (const auto& label : kGiftLabels)
      if (label.kind == kind) text += lang(label.id) + value + std::string(kGiftSeparator);
  }
  // The separator takes several bytes in UTF-8, so it is cut by its full length; dropping one char
  // would leave a broken character. Text ending in a card or item has no separator to cut.
  if (text.size() >= kGiftSeparator.size() && text.ends_with(kGiftSeparator))
    text.resize(text.size() - kGiftSeparator.size());
  return text;
}

namespace {

// An award applied to the player's state: its gains record, and whether that holds anything.
struct Applied {
  std::shared_ptr<rt::Object> gains;
  bool gainedAny = false;
};

Applied applied(const game::net::Stru_AWARD_INFO& award) {
  auto& all = app::AllData::getInstance();
  auto& info = all.info();
  const auto& read = all.read();
  auto gain = rt::Object::create();

  // Keyed by gain name, so repeated changes add up: 100 and then 50 under one name leave 150 in
  // the gains record.
  std::map<std::string, double> sums;
  for (const auto& change : *award.moAwardValueList) {
    // A kind without a row is skipped whole: it changes no state and leaves no field.
    const model::rules::ValueKind* row = model::rules::valueKind(change->miChgPropertyType);
    if (!row) continue;
    applyValue(info, read, *row, change->miTargetValue);
    const double sum = (sums[std::string(row->gain)] += change->miTargetValue);
    gain->set(std::string(row->gain), sum);
  }

  Groups cardGroups;
  auto cards = info.roleCard();
  // Cards are worked out before this award's own items go into the list further down.
  const auto items = model::rules::ownItems(info.props());
  for (const auto& record : *award.moCardList) {
    model::InfoRoleCardModel card;
    model::rules::updateCard(card, *record, read, items);
    cards.addItem(card);
    // Raised once per card and after the card is in the list, so a listener that counts cards
    // finds it there.
    frame::g::event().runEventBridge(keys::kCardCountChanged);
    cardGroups.add(record->miCardTypeID);
  }

  std::vector<model::rules::ItemRecord> received;
  received.reserve(award.moPropsList->size());
  for (const auto& p : *award.moPropsList) received.push_back(*p);
  auto props = info.props();
  const auto merged = model::rules::addAwardItems(props, received);
  // All items are in the list before the first notice. Only records appended as new entries raise
  // one.
  for (const auto& m : merged)
    if (m.appended) frame::g::event().runEventBridge(keys::kQuestGoodsChanged);

  std::string summary;
  for (const auto& [type, count] : cardGroups.entries) {
    auto row = read.cardRole().getItem("card_id", type);
    if (!row) continue;
    summary += line(row->Cquality(), escaped(langOf(row->Cname())), count > 1 ? std::optional(count) : std::nullopt);
  }
  Groups equipGroups;
  for (const auto& m : merged) {
    // Equipment is held back and grouped by type, so its lines come after the other items. Each
    // record counts as one: two records of the same type give one line with x2.
    if (m.record.miPropsType == model::rules::kGoodsEquipment) {
      equipGroups.add(m.record.miPropsTypeID);
    } else {
      summary += itemLine(read, m.record);
    }
  }
  for (const auto& [type, count] : equipGroups.entries) {
    auto row = read.cardEquip().getItem("Id", type);
    if (!row) continue;
    summary += line(static_cast<int32_t>(row->quality()), escaped(langOf(row->Name())), count);
  }
  if (!summary.empty()) gain->set("card", summary);

  // A value counts as a gain only when its sum is not 0. Changes of +50 and -50 still leave a
  // field holding 0, but on their own they play no panel.
  bool gainedAny = !summary.empty();
  for (const auto& [field, sum] : sums) gainedAny = gainedAny || sum != 0;
  return {std::move(gain), gainedAny};
}

}  // namespace

std::shared_ptr<rt::Object> applyAward(const game::net::Stru_AWARD_INFO& award) { return applied(award).gains; }

std::shared_ptr<rt::Object> applyAward(const game::net::Stru_AWARD_INFO& award, const GainsPanel& panel,
                                       const PrizePlayer& play) {
  // The state is changed before the test below, so an award that gains nothing is still applied
  // and returns its record without a panel or log entry.
  auto [gain, gainedAny] = applied(award);
  if (!gainedAny) return gain;
  if (play) play(rt::Value(gain), panel);
  else playPrizeResult(rt::Value(gain), panel);
  // A container that has gone locks to null, so the entry is then logged without a source object.
  frame::g::log().pushLog(frame::LogSource(panel.on.lock().get()), frame::LogType::_UserAction,
                          std::string(keys::kAwardApplied));
  return gain;
}

void playPrizeResult(const rt::Value& gains, const GainsPanel& panel) {
  // The controller is held weakly and may be gone; then only a log line is written. Nothing here
  // touches the player's state.
  if (auto toasts = LoginHandlers::current().needs().toasts.lock())
    toasts->playPrizeResult(gains, panel);
  else
    frame::g::mlog("playGetPrizeResult 没有提示控制器");
}

}  // namespace handle
