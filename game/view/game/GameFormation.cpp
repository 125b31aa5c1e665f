/*
 * Shows and edits the line-up held in the war team model, then launches the fight. The entries
 * "size0" to "size8" each name a card by number: 1 to 8 are the team's items and 9 is the assist.
 * userDataToCard() turns those entries into card positions, and moveTo() swaps two entries and
 * calls it again, so the model stays the source of what is shown. launch() picks the tests and the
 * fetch by fight type, and onFetched() opens the battle and closes this window. battleReady_ then
 * tells moduleDelStage() whether to keep or discard what was prepared for the battle.
 */
#include "game/view/game/GameFormation.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Event.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Shape.h"
#include "engine/value/Bind.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/handle/BagNumCount.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/read_copy.h"
#include "game/model/read_skill.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/system/GuideAnchors.h"
#include "game/model/system_temp.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/Kit.h"
#include "game/view/game/BattleAssist.h"
#include "game/view/game/CardBlood.h"
#include "game/view/game/GameHome.h"
#include "game/view/game/GameKeys.h"
#include "game/view/game/GameStage.h"
#include "game/view/game/MoveCard.h"
#include "game/view/game/PlayGameStart.h"
#include "game/view/game/WarCard.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace vars = model::progression::vars;

namespace view::game {

namespace {

constexpr double kBannerY = 75, kTitleY = 73, kMiddleY = 110, kMiddleBottom = 230;
constexpr double kReturnX = 49, kReturnY = 35;
constexpr double kStartX = 320, kStartY = 742, kStartBenchY = 760;
// Once the formation's own opening has been drawn, the battle's background is decoded.
constexpr double kDecodeAheadMs = 250;
constexpr double kFrameXs[3] = {100, 265, 430};
constexpr double kFrameYs[2] = {135, 320};
constexpr double kBenchIconXs[3] = {100, 270, 450};
constexpr double kBenchIconY = 615;
constexpr double kEmblemX = 132, kLeaderEmblemY = 595, kAssistEmblemY = 639, kBenchLift = 90;
constexpr double kSkillNameX = 180, kSkillTextX = 287;
constexpr double kLeaderSkillY = 605, kAssistSkillY = 649;
constexpr double kRingX = 320, kRingY = 300, kRingDoubleBelow = 283;
constexpr double kFloorX = 44, kFloorY = 90, kFloorDoubleBelow = 553;
constexpr double kRingTicks = 16;
constexpr double kLevelDx = -40, kLevelDy = 96, kLevelPad = 6;
constexpr double kFrameWidth = 114, kFrameHeight = 160;
// The battle's cards take this screen's pictures as they are.
static_assert(MoveCard::kPictureScale == WarCard::kCardScale);

rt::Function fn(std::function<void()> f) {
  // Adapts a plain callback to the engine's function type: arguments are ignored and an empty
  // value is returned.
  return rt::makeFunction([f = std::move(f)](rt::Args) {
    f();
    return rt::Value();
  });
}

// Key of a war team entry. Positions 0 to 5 are the line-up and 6 to 8 the bench; the value stored
// there is a card number, not a server id.
std::string sizeKey(uint32_t p) { return "size" + std::to_string(p); }

bool indonesian() {
  const auto& name = ui::language().defaultName();
  return name && *name == keys::kLanguageIndonesian;
}

// A centred picture of the data pack, doubled with smoothing when narrower than `doubleBelow`.
std::shared_ptr<rt::Bitmap> groundPicture(const char* path, double doubleBelow) {
  auto art = services().picture(path);
  auto picture = rt::Bitmap::create(art, rt::PixelSnapping::Auto, false);
  // A missing picture counts as not narrow and keeps scale 1. For the floor, whose limit is 553,
  // art 276 px wide is doubled to 552 while art 553 px wide stays as it is.
  const bool twice = art && art->width() < doubleBelow;
  picture->setScaleX(twice ? 2 : 1);
  picture->setScaleY(twice ? 2 : 1);
  picture->setSmoothing(twice || services().settings().stageScale() != 1);
  return picture;
}

}  // namespace

GameFormation::GameFormation() {
  showTop = false;
  showCenter = false;
}

GameFormation::~GameFormation() = default;

bool GameFormation::hasTB() const { return services().settings().hasTB(); }

bool GameFormation::hastb() const {
  // Both conditions must hold: the settings switch, and a player level that has reached the client
  // variable's value.
  if (!hasTB()) return false;
  return services().info().user().level() >= services().clientVarInteger(vars::kOtherBtOpen3);
}

// ---- Build

void GameFormation::moduleInit() {
  setBannerType(PanelBanner::ONE);
  if (panelBanner()) panelBanner()->setY(kBannerY);
  setShowMiddleBg(true);
  redrawMidbg(services().settings().stageHeight() - kMiddleBottom);
  if (middleBg()) middleBg()->setY(kMiddleY);
  // Positions run row by row, three to a row: position 4 is column 1, row 1, so its frame stands
  // at x 265, y 320.
  for (uint32_t p = 0; p < 6; ++p) {
    auto frame = rt::Shape::create();
    frame->setName("bg" + std::to_string(p));
    auto& g = frame->graphics();
    g.lineStyle(2, 0xB58A3C, 0.9);
    g.beginFill(0x2A160A, 0.6);
    g.drawRoundRect(0, 0, kFrameWidth, kFrameHeight, 12, 12);
    g.endFill();
    frame->setX(kFrameXs[p % 3]);
    frame->setY(kFrameYs[p / 3]);
    frames_[p] = addChild(frame);
  }
  return_ = kit::button(*this, {.name = "return", .x = kReturnX, .y = kReturnY, .skin = kit::Skin::RETURN_BUTTON,
                                .onTap = tap(&GameFormation::goBack)});
  title_ = kit::label(*this, {.name = "title", .x = 320, .y = kTitleY, .text = keys::kFormationTitle, .centred = true});
  titleOnBanner(title_);
  auto self = std::static_pointer_cast<GameFormation>(sharedAs(this));
  // The card made with number k sits at index k - 1. The war team entries store the same k, so
  // this order must not change.
  for (uint32_t k = 1; k <= 9; ++k) bigIcons_[k - 1] = MoveCard::create(k, self);
  start_ = kit::button(*this, {.name = "start", .x = kStartX, .y = kStartY, .text = keys::kStartText,
                               .skin = kit::Skin::GREEN_2, .onTap = tap(&GameFormation::launch)});
  model::GuideAnchors::the().put("1_5", {.disp = start_, .x = -97, .y = -34, .width = 194, .height = 69, .arrx = 0,
                                         .arry = 0, .arrdir = 2, .guanyiny = 300});
  if (!indonesian()) {
    // With the bench open the emblems move up 90 px, the leader's from 595 to 505, to clear the
    // bench icons at 615. drawSkillTexts() applies the same lift to its rows.
    const double lift = hastb() ? kBenchLift : 0;
    leaderEmblem_ = kit::picture(*this, {.name = "leaderEmblem", .x = kEmblemX, .y = kLeaderEmblemY - lift,
                                         .art = keys::kLeaderEmblem});
    assistEmblem_ = kit::picture(*this, {.name = "assistEmblem", .x = kEmblemX, .y = kAssistEmblemY - lift,
                                         .art = keys::kAssistEmblem});
  }
}

// ---- Opening and closing

void GameFormation::moduleAddStage() {
  // The screen object outlives its window, so these flags still hold the last visit's values. A
  // battleReady_ left true would make the next leave without a battle keep the in-game flag.
  battleReady_ = false;
  fetching_ = false;
  if (!ring_) {
    ring_ = rt::Sprite::create();
    ring_->setName("ring");
    ring_->setX(kRingX);
    ring_->setY(kRingY);
    auto picture = ring_->addChild(groundPicture(keys::kRingArt, kRingDoubleBelow));
    // The sprite turns about its own origin, so the picture is shifted back by half its size to
    // spin about its centre. Rounding keeps the offset on whole pixels.
    if (picture->bitmapData()) {
      picture->setX(-std::floor(picture->width() / 2));
      picture->setY(-std::floor(picture->height() / 2));
    }
  }
  addChildAt(ring_, 0);
  if (!floor_) {
    floor_ = groundPicture(keys::kFloorArt, kFloorDoubleBelow);
    floor_->setName("floor");
    floor_->setX(kFloorX);
    floor_->setY(kFloorY);
  }
  addChildAt(floor_, 0);
  redrawMidbg(services().settings().stageHeight() - kMiddleBottom);
  if (middleBg()) {
    middleBg()->setY(kMiddleY);
    // Each insertion at index 0 pushes the earlier ones up, so from the bottom the order becomes
    // middle background, floor, ring. Reordering these steps would hide the ring or the floor.
    setChildIndex(middleBg(), 0);
  }
  ring_->setRotation(0);
  keep(frame::g::event().addFPSEnterFrame(kRingTicks, fn(tap(&GameFormation::turnRing))));
  if (hastb()) makeBenchIcons();
  userDataToCard();
  if (!indonesian()) drawSkillTexts();
  // The bench needs room, so the button moves down from 742 to 760. It is also raised to the top,
  // above the children added so far.
  if (start_) {
    start_->setY(hastb() ? kStartBenchY : kStartY);
    setChildIndex(start_, numChildren() - 1);
  }
  // Preparation starts over from its first step at each opening, since closing drops the pictures
  // gathered by the last one.
  aheadStep_ = 0;
  after(kDecodeAheadMs, [this] { prepareBattle(false); });
}

void GameFormation::turnRing() {
  if (ring_) ring_->setRotation(ring_->rotation() + 1);
}

void GameFormation::moduleDelStage() {
  // Leaving without a battle: nothing waits for one.
  if (!battleReady_) services().info().game().setInGame(false);
  // With a battle ready, the decoded background is left for the battle screen. Otherwise nothing
  // will use it, so it is released here.
  if (!battleReady_) {
    if (!aheadPicture_.empty()) services().releasePicture(aheadPicture_);
    GameStage::forgetPreparedBg();
  }
  // This screen's own references go in either case. On the fetched path the card pictures were
  // already handed over by onFetched() before the window closed.
  aheadPicture_.clear();
  aheadBitmap_.reset();
  sizedPictures_ = {};
  fetching_ = false;
  if (ring_) {
    // The ring and the floor leave the display and lose their reference before their art is
    // released, so no bitmap here still shows it. Being null also makes the next opening build
    // them again.
    if (auto p = ring_->parent()) p->removeChild(ring_);
    ring_.reset();
    services().releasePicture(keys::kRingArt);
  }
  if (floor_) {
    if (auto p = floor_->parent()) p->removeChild(floor_);
    floor_.reset();
    services().releasePicture(keys::kFloorArt);
  }
  dropBenchIcons();
  skillTexts_.clear();  // dropped by the bag
  for (const auto& card : bigIcons_) card->remove();
}

// ---- Bench icons

void GameFormation::makeBenchIcons() {
  // Old icons and their press listeners go first, so repeated calls do not pile up.
  dropBenchIcons();
  auto info = services().info();
  const int32_t capacity = info.user().scard_max();
  for (uint32_t i = 0; i < 3; ++i) {
    // Two lookups lead to the server id: if "size6" holds 7, the first icon shows the card of team
    // "item7". An empty entry gives server id 0.
    const uint32_t entry = info.teamWar().get(sizeKey(6 + i)).toUint32();
    const uint32_t serverId = entry ? info.team().get("item" + std::to_string(entry)).toUint32() : 0;
    auto card = info.roleCard().getItem("serverId", double(serverId));
    auto icon = cards::createSmallRoleIcon({.serverId = serverId,
                                                .planId = card ? static_cast<int32_t>(card->planId()) : 0,
                                                .lv = card ? card->level() : 0,
                                                .showLv = true,
                                                .showTupo = true,
                                                .showCenterLock = capacity < static_cast<int32_t>(i + 1)});
    benchIds_[i] = static_cast<int32_t>(serverId);
    if (!icon) continue;
    icon->setName("icon" + std::to_string(i + 1));
    icon->setX(kBenchIconXs[i]);
    icon->setY(kBenchIconY);
    addChild(icon);
    benchIcons_[i] = icon;
    // Held here rather than in the bag: the icons are made anew at every drop while the screen stands.
    benchPress_[i] = frame::g::event().addListener(rt::Value(icon), rt::MouseEvent::MOUSE_DOWN,
                                                   fn(tap(&GameFormation::onBenchPress, i + 1)));
  }
}

void GameFormation::dropBenchIcons() {
  for (uint32_t i = 0; i < 3; ++i) {
    benchPress_[i].reset();
    // The slot ends null whatever the dispose call returns.
    if (benchIcons_[i]) benchIcons_[i] = cards::disposeSmallRoleIcon(benchIcons_[i]), benchIcons_[i].reset();
    benchIds_[i] = 0;
  }
}

void GameFormation::setBenchServerId(uint32_t icon, int32_t serverId) {
  if (icon >= 1 && icon <= 3) benchIds_[icon - 1] = serverId;
}

void GameFormation::onBenchPress(uint32_t icon) {
  // Id 0 means an empty place or one already pressed. Clearing the id below makes further presses
  // do nothing until the id is set again.
  if (benchIds_[icon - 1] == 0) return;
  benchIds_[icon - 1] = 0;
  // Icons count from 1 and bench positions from 6, so icon 1 stands for position 6.
  if (auto card = getSizeCard(5 + icon)) card->drogGo();
}

// ---- Placement and drops

void GameFormation::showLevel(uint32_t position, std::optional<uint32_t> level) {
  // Only the line-up has level labels. The old label and plate are dropped first, so calling
  // without a level just clears the position.
  if (position >= 6) return;
  kit::drop(levels_[position]);
  kit::drop(levelPlates_[position]);
  if (!level) return;
  // The label stands below its card, on the screen's art, which is pale under the first row: a dark plate
  // keeps it readable on any ground.
  auto plate = rt::Shape::create();
  plate->setName("txPlate" + std::to_string(position));
  levelPlates_[position] = plate;
  // The plate is added before the label so that it lies underneath, but it can only be drawn
  // afterwards, because its size comes from the finished label: 6 px wider on each side and 3 px
  // taller above and below.
  addChild(plate);
  levels_[position] = kit::label(*this, {.name = "tx" + std::to_string(position),
                                         .x = MoveCard::kAnchors[position][0] + kLevelDx,
                                         .y = MoveCard::kAnchors[position][1] + kLevelDy, .text = keys::kLevelText,
                                         .values = {rt::Value(*level)}});
  if (const auto& label = levels_[position]) {
    auto& g = plate->graphics();
    g.beginFill(0x1A0F08, 0.75);
    g.drawRoundRect(label->x() - kLevelPad, label->y() - kLevelPad / 2, label->width() + 2 * kLevelPad,
                    label->height() + kLevelPad, 8, 8);
    g.endFill();
  }
}

void GameFormation::showFrame(uint32_t position, bool on) {
  if (position < 6) frames_[position]->setVisible(on);
}

std::shared_ptr<MoveCard> GameFormation::getSizeCard(uint32_t position) const {
  for (const auto& card : bigIcons_)
    if (card->sizeId() == position) return card;
  return nullptr;
}

void GameFormation::userDataToCard() {
  auto info = services().info();
  auto war = info.teamWar();
  auto assist = findAssist(info);
  assistFound_ = assist.has_value();
  // An assist missing from the line-up takes the first empty entry, and this is written to the
  // model. With entries 3, 9, 0, 0, 1, 2 nothing changes; with 3, 4, 0, 0, 1, 2 position 2 becomes
  // 9. If no entry is empty, the assist is not placed.
  if (assist) {
    bool held = false;
    for (uint32_t p = 0; p < 6; ++p) held = held || war.get(sizeKey(p)).toUint32() == 9;
    for (uint32_t p = 0; p < 6 && !held; ++p) {
      if (war.get(sizeKey(p)).toUint32() != 0) continue;
      war.set(sizeKey(p), rt::Value(9));
      held = true;
    }
  }
  for (uint32_t k = 1; k <= 8; ++k) {
    auto& card = bigIcons_[k - 1];
    const uint32_t serverId = info.team().get("item" + std::to_string(k)).toUint32();
    card->serverId = static_cast<int32_t>(serverId);
    // An item without a server id clears the card's info. The server id is stored separately
    // because the frame test below needs to tell an empty place from a card that was not found.
    card->setInfo(serverId ? info.roleCard().getItem("serverId", double(serverId)) : std::nullopt);
  }
  auto& assistCard = bigIcons_[8];
  // The id -1 marks the assist card, as distinct from 0 for no card; moveTo() relies on it to keep
  // the assist off the bench.
  assistCard->serverId = -1;
  if (assist) {
    ensureAssistCard(*assist, keys::kStrangerCardLog);
    assistCard->setInfo(assist->card());
  } else {
    assistCard->setInfo(std::nullopt);
  }
  for (uint32_t p = 0; p <= 8; ++p) {
    const uint32_t v = war.get(sizeKey(p)).toUint32();
    // Entries are card numbers from 1 to 9. Anything else is logged and skipped before it can
    // index the array, and that position's frame keeps its state.
    if (v == 0 || v > 9) {
      logError(std::string(keys::kBadPositionLog) + std::to_string(p) + ":" + std::to_string(v));
      continue;
    }
    auto& card = bigIcons_[v - 1];
    card->setSizeId(p);
    if (p < 6) {
      const bool empty = card->serverId == 0 || (card->serverId == -1 && !assistFound_);
      showFrame(p, empty);
      // A line-up card that is not owned is drawn with neither card nor frame.
    }
  }
}

void GameFormation::moveTo(MoveCard& c, uint32_t t) {
  auto info = services().info();
  const int32_t capacity = info.user().scard_max();
  // Capacity 1 opens only position 6 of the bench, and capacity 2 opens 6 and 7. A refused drop
  // still redraws from the model, which sends the card back to where it was.
  if ((capacity == 1 && t > 6) || (capacity == 2 && t > 7)) {
    userDataToCard();
    return;
  }
  const uint32_t s = c.sizeId();
  auto o = getSizeCard(t);
  if (!o) {
    userDataToCard();
    return;
  }
  auto war = info.teamWar();
  if (c.serverId == -1 && t > 5) {
    services().tips(keys::kNotOnBenchTip);
  } else if (s <= 5 && t <= 5) {
    // A drop swaps the two entries: card 3 dragged from position 1 onto card 5 at position 4
    // leaves "size1" at 5 and "size4" at 3.
    war.set(sizeKey(s), rt::Value(o->inTeamNum));
    war.set(sizeKey(t), rt::Value(c.inTeamNum));
  } else if (s >= 6 && t >= 6) {
    // Within the bench the swap happens only if the target entry names a team item that holds a
    // card.
    const uint32_t k = war.get(sizeKey(t)).toUint32();
    if (info.team().get("item" + std::to_string(k)).toUint32() != 0) {
      war.set(sizeKey(s), rt::Value(o->inTeamNum));
      war.set(sizeKey(t), rt::Value(c.inTeamNum));
    }
  } else {
    // What remains is a move between line-up and bench, which is refused with a tip and leaves the
    // model unchanged.
    services().tips(keys::kNotOnBenchTip);
  }
  userDataToCard();
  // The icons are rebuilt from the model, which also restores the id that onBenchPress() cleared.
  if (hastb()) makeBenchIcons();
}

// ---- Skill texts

void GameFormation::clearSkillTexts() {
  for (auto& t : skillTexts_) kit::drop(t);
  skillTexts_.clear();
}

void GameFormation::drawSkillTexts() {
  clearSkillTexts();
  auto info = services().info();
  auto read = services().read();
  const double lift = hastb() ? kBenchLift : 0;
  auto row = [&](uint32_t id) -> std::optional<::model::ZhenfaModel> {
    // An id of 0 or an absent table gives no row, and put() then shows the text for a missing
    // skill.
    if (!read || id == 0) return std::nullopt;
    return read->zhengfaxiaoguo().getItem("id", double(id));
  };
  auto put = [&](const char* nameText, const std::optional<::model::ZhenfaModel>& skill, const char* missingText,
                 double y) {
    if (skill) {
      skillTexts_.push_back(shown(kit::label(*this, {.x = kSkillNameX, .y = y, .text = nameText,
                                                     .values = {rt::Value(lang(std::to_string(skill->name())))}})));
      // Both rows use the same text key, so the y is added to the name to tell them apart, such as
      // "@605" and "@649" without the lift.
      skillTexts_.push_back(shown(kit::label(*this, {.name = std::string(keys::kSkillDescribeText) + "@" + std::to_string(int(y)),
                                                     .x = kSkillTextX, .y = y, .text = keys::kSkillDescribeText,
                                                     .values = {rt::Value(lang(std::to_string(skill->describe())))}})));
      return;
    }
    skillTexts_.push_back(shown(kit::label(*this, {.x = kSkillNameX, .y = y, .text = missingText})));
  };
  // The leader is the team's first item, wherever that card stands on the grid.
  auto leader = info.roleCard().getItem("serverId", double(info.team().item1()));
  put(keys::kLeaderSkillText, row(leader ? leader->zhenFaSkillsId() : 0), keys::kNoLeaderSkillText, kLeaderSkillY - lift);
  // Only fight type 0 has an assist row. The emblem outlives a visit, so it is put back here and
  // taken off for the other types.
  if (info.FightType() == 0) {
    auto assist = findAssist(info);
    put(keys::kAssistSkillText, row(assist ? assist->skillId() : 0), keys::kNoAssistSkillText, kAssistSkillY - lift);
    if (assistEmblem_ && !assistEmblem_->parent()) addChild(assistEmblem_);
  } else if (assistEmblem_ && assistEmblem_->parent()) {
    removeChild(assistEmblem_);
  }
}

// ---- Launch and return

bool GameFormation::campaignTests(uint32_t gateId) {
  auto info = services().info();
  auto user = info.user();
  auto read = services().read();
  auto gate = read ? read->copySmall().getItem("gate_id", double(gateId)) : std::nullopt;
  // A gate without a table row needs no power. The tests run in order and the first to fail shows
  // its message and stops the launch.
  const int32_t needPower = gate ? gate->need_power() : 0;
  if (user.power() < needPower) {
    prompt(prompts::BuyPower{});
    return false;
  }
  if (info.roleCard().getAll().size() >= handle::BagNumCount::cardBagNumSum()) {
    scene::openWindow(keys::kCardBagFullItem);
    return false;
  }
  // Leadership exactly at its maximum still passes.
  if (user.consumption() > user.consumptionMax()) {
    alert({.title = lang(keys::kLeadershipTitle),
           .content = lang(keys::kLeadershipText), .canClose = true});
    return false;
  }
  return true;
}

void GameFormation::launch() {
  // A second tap while a fetch is under way is ignored, so one launch sends one request.
  if (fetching_) return;
  auto info = services().info();
  auto sys = services().settings();
  auto temp = sys.asTemp();
  switch (info.FightType()) {
    case 0:
      info.game().setField(0);
      if (!campaignTests(info.copy().small())) return;
      if (sys.DebugOffNet()) {
        // This path opens the battle without a fetch. The flag must be set before the window
        // closes, or moduleDelStage() would treat it as leaving without a battle.
        battleReady_ = true;
        scene::closeWindow(sharedAs(this));
        info.copy().setSmall(101);
        scene::openWindow(keys::kGameItem);
        frame::g::event().runEventBridge(keys::kCloseGuide);
        return;
      }
      startFetch(keys::kRoundKey, true);
      return;
    case 1: {
      if (info.user().energy() < 2) {
        prompt(prompts::BuyEnergy{});
        return;
      }
      // The stored time is when the cool-down ends: at 5000 with an end of 8000 the difference is
      // -3000, so the paid duel is offered.
      if (services().nowMs() - temp.PvPCDLastTime() < 0) {
        prompt(prompts::PaidDuel{.onConfirm = tap(&GameFormation::paidDuel)});
        return;
      }
      // Clears the mark that an earlier paidDuel() may have left, so a free duel does not carry
      // it.
      temp.setPvPUseGoldFight(0);
      startFetch(keys::kPKKey, true);
      return;
    }
    case 2:
      if (info.user().energy() < 2) {
        prompt(prompts::BuyEnergy{});
        return;
      }
      startFetch(keys::kBangZhanKey, false);
      return;
    case 3:
      info.game().setField(0);
      if (!campaignTests(temp.worldBossID())) return;
      startFetch(keys::kWorldBossKey, false);
      return;
    default:
      return;
  }
}

void GameFormation::paidDuel() {
  services().settings().asTemp().setPvPUseGoldFight(1);
  startFetch(keys::kPKKey, true);
}

void GameFormation::startFetch(const char* key, bool closeGuide) {
  auto game = services().info().game();
  frame::g::bridge().delObjByName(keys::kPlayGameInfo);
  game.setInGame(true);
  game.setInGameReplay(false);
  // Set before the request goes out, because onFetched() ignores a reply that finds no fetch under
  // way.
  fetching_ = true;
  // The reply comes within a frame or two: what is left of the battle's preparation is made now, not in
  // its opening frame.
  prepareBattle(true);
  // A failed fetch leaves no battle to wait for, whatever became of the screen.
  auto failed = fn([unlock = tap(&GameFormation::fetchFailed)] {
    services().info().game().setInGame(false);
    unlock();
  });
  frame::g::event().runEventBridge(key, rt::Value(fn(tap(&GameFormation::onFetched))), rt::Value(failed));
  if (closeGuide) frame::g::event().runEventBridge(keys::kCloseGuide);
}

void GameFormation::fetchFailed() { fetching_ = false; }

void GameFormation::onFetched() {
  // Closing the window clears fetching_, so a late reply cannot open a battle after the player has
  // left. A repeated reply is dropped the same way.
  if (!fetching_) return;
  fetching_ = false;
  battleReady_ = true;
  log(frame::LogType::_UserAction, keys::kEnterBattleLog);
  // The battle's screen opens over the formation, which then closes: the bars and the screen beneath never
  // come back in between, only to go again in the same frame.
  auto keep = sharedAs(this);
  // The pictures must be given away before the close, which empties sizedPictures_.
  handOverCards();
  scene::openWindow(keys::kGameItem);
  scene::closeWindow(keep);
}

std::string GameFormation::returnModule() const {
  auto info = services().info();
  switch (info.FightType()) {
    case 1: return keys::kPvpModule;
    case 2: return keys::kBangZhanModule;
    case 3: return keys::kWorldBossModule;
    default: break;
  }
  // Milliseconds become whole seconds to compare with the friend's blessing time. One friend with
  // status 1 whose time has passed is enough to choose the friends module; failing that, a
  // stranger in the list does the same, and otherwise the level list is chosen.
  const double second = std::floor(services().nowMs() / 1000);
  for (const auto& f : info.friendList().getAll())
    if (f.status() == 1 && second > f.friendBlessing()) return keys::kFightingFriendsModule;
  return info.strangerList().getAll().empty() ? keys::kLevelListModule : keys::kFightingFriendsModule;
}

void GameFormation::goBack() {
  services().info().game().setInGame(false);
  // The target is worked out while the screen is still open, then used after the close.
  const std::string target = returnModule();
  scene::closeWindow(sharedAs(this));
  scene::switchModule(target);
}

}  // namespace view::game
