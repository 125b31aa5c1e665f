// The development server's gift packs: the rows of one gift of the content's "libao", paid to the sample
// player as the client names them in a reward text: a value to his record or his guild's, cards to his cards,
// goods to his stacks (equipment a record a piece).

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/model/rules/ItemRules.h"
#include "game/net/card.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

// These five kinds are handed out here as cards or goods; payGift passes an award_type outside
// them to payAward as a property change.
constexpr uint32_t kCard = 1, kEquipment = 2, kMaterial = 3, kCardPiece = 7, kMapPiece = 8;
constexpr uint32_t kFirstCardId = 50000, kFirstPropsId = 80000;

// The sample must already be an object, since the pointer is used unchecked. A missing or
// non-array entry is replaced by an empty list, and the reference is into the sample, so rows
// pushed through it stay there.
rt::Array& listIn(rt::Value& sample, std::string_view key) {
  rt::Object& root = *sample.asObject();
  if (!root.get(key).asArray()) root.set(std::string(key), rt::Value(rt::Array::create()));
  return *root.get(key).asArray();
}

// One above the highest id in use, and never below first + 1: with first 50000, an empty list
// gives 50001, and ids 50001 and 50007 give 50008.
uint32_t nextId(const rt::Array& rows, std::string_view key, uint32_t first) {
  uint32_t highest = first;
  for (size_t i = 0; i < rows.size(); ++i) highest = std::max(highest, at(rows.get(i), key).toUint32());
  return highest + 1;
}

void giveCards(rt::Value& sample, uint32_t type, uint32_t count, net::Stru_AWARD_INFO& award) {
  rt::Array& cards = listIn(sample, "cards");
  for (uint32_t n = 0; n < count; ++n) {
    // The id is worked out anew on each pass, after the previous card was pushed, so three cards
    // for an empty list get 50001, 50002 and 50003.
    auto card = rt::Object::create({{"miCardTypeID", static_cast<double>(type)},
                                    {"miCardID", static_cast<double>(nextId(cards, "miCardID", kFirstCardId))},
                                    {"miCardLv", 1},
                                    {"miCardExp", 0},
                                    {"moCardProtect", 0},
                                    {"moEquipIDList", rt::Value(rt::Array::create())},
                                    {"moSkillIDList", rt::Value(rt::Array::create())},
                                    {"moCardCambatBaseInfo", rt::Value(rt::Object::create())}});
    cards.push(rt::Value(card));
    auto shown = std::make_shared<net::Stru_CARD_DISPLAY_INFO>();
    shown->readObject(rt::Value(card));
    award.moCardList->push_back(shown);
  }
}

}  // namespace

void giveGoods(rt::Value& sample, uint32_t kind, uint32_t type, uint32_t count, net::Stru_AWARD_INFO& award) {
  rt::Array& props = listIn(sample, "props");
  rt::Object* stack = nullptr;
  // A kind that doesn't stack skips the search altogether, so stack stays null and a new row is
  // made below.
  for (size_t i = 0; model::rules::stacksItems(kind) && i < props.size(); ++i)
    if (rt::Object* o = props.get(i).asObject();
        o && o->get("miPropsType").toUint32() == kind && o->get("miPropsTypeID").toUint32() == type)
      stack = o;
  if (stack) {
    stack->set("miCount", static_cast<double>(stack->get("miCount").toUint32() + count));
  } else {
    auto made = rt::Object::create({{"miPropsID", static_cast<double>(nextId(props, "miPropsID", kFirstPropsId))},
                                    {"miPropsLv", 1}, {"miPropsType", static_cast<double>(kind)},
                                    {"miPropsTypeID", static_cast<double>(type)}, {"miPropsExp", 0},
                                    {"miCount", static_cast<double>(count)}, {"miProtect", 0}});
    props.push(rt::Value(made));
    // The list keeps the new row alive once made goes out of scope.
    stack = made.get();
  }
  auto record = std::make_shared<net::Stru_PROPS_INST_INFO>();
  record->readObject(rt::Value(stack->shared_from_this()));
  // With 5 in the stack and 3 given, the sample holds 8 while the award shows 3.
  record->miCount = count;  // what this gift brought, not the stack
  award.moPropsList->push_back(record);
}

std::shared_ptr<net::Stru_AWARD_INFO> payGift(DevServer& server, int64_t giftId) {
  rt::Value& sample = server.sample();
  auto values = rt::Array::create();
  struct Goods {
    uint32_t kind, type, count;
  };
  // Goods wait here until payAward has returned the award that their records are appended to.
  std::vector<Goods> goods;
  const auto rows = rowObjects(at(server.tables(), "libao"));
  for (size_t i = 0; i < rows->size(); ++i) {
    const rt::Value row = rows->get(i);
    if (wholeNumber(at(row, "gift_id"), -1) != giftId) continue;
    const uint32_t kind = at(row, "award_type").toUint32();
    // A negative amount becomes 0 and the upper bound keeps the cast to uint32_t lossless. Cards
    // and goods of 0 are dropped below, but a value of 0 is still passed on.
    const int64_t amount = std::clamp<int64_t>(wholeNumber(at(row, "award_value")), 0, INT32_MAX);
    if (kind == kCard || kind == kEquipment || kind == kMaterial || kind == kCardPiece || kind == kMapPiece) {
      if (amount > 0) goods.push_back({kind, at(row, "award_id").toUint32(), static_cast<uint32_t>(amount)});
    } else {
      values->push(rt::Value(rt::Object::create({{"miChgPropertyType", static_cast<double>(kind)},
                                                 {"miTargetValue", static_cast<double>(amount)}})));
    }
  }
  // Called even when the gift has no values, because its result is the award that the cards and
  // goods extend.
  auto award = payAward(server, rt::Value(rt::Object::create({{"moAwardValueList", rt::Value(values)}})));
  // listIn needs an object, so without one only the values' award is returned.
  if (!sample.asObject()) return award;
  for (const Goods& g : goods) {
    if (g.kind == kCard) giveCards(sample, g.type, g.count, *award);
    else giveGoods(sample, g.kind, g.type, g.count, *award);
  }
  // Set last, once both lists are complete. They count records, not amounts: one stack of 20 adds
  // 1.
  award->miCardCount = static_cast<uint8_t>(award->moCardList->size());
  award->miPropsCount = static_cast<uint8_t>(award->moPropsList->size());
  return award;
}

}  // namespace devserver
