/*
 * Takes the player from typed name and announcement to a founded guild. Level and prices are read
 * from the client settings in moduleInit, while inputs, pay rows and counter are made anew at each
 * showing. press() hands all facts to foundCheck and sends the request only on a pass. The reply
 * is handled in two steps: applyFounded updates the player's data without touching the window,
 * then founded() shows the prompt whose confirmation leads to goHome().
 */
#include "game/view/alliance/AllianceCreate.h"

#include <algorithm>
#include <string>

#include "engine/display/FocusEvent.h"
#include "engine/display/Graphics.h"
#include "engine/display/KeyboardEvent.h"
#include "engine/display/MouseEvent.h"
#include "engine/value/Function.h"
#include "game/control/Prompts.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/handle/AllianceManager.h"
#include "game/model/info_arena.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/GuildLobby.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/system_root.h"
#include "game/view/Lang.h"
#include "game/view/alliance/AllianceKeys.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/components/Kit.h"
#include "game/view/components/NineRects.h"
#include "game/view/user/InputField.h"
#include "lib/util/StringReplace.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace vars = model::progression::vars;

namespace view::alliance {
namespace {

constexpr double kTitleArtY = -20, kTitleY = 4, kCloseInset = 30;
constexpr double kInnerX = 20, kInnerY = 60, kInnerW = 520, kInnerH = 470;
constexpr double kBoxX = 30, kNameY = 80, kBoxW = 500, kNameH = 55;
constexpr double kAnnouncementY = 200, kAnnouncementH = 170, kCounterY = 165, kCounterRight = 530;
// In a pay row the icon stands at 36 + 180 = 216 and the price at 256. A label 200 wide ends at
// 236, so the icon moves to 248 and the price to 288. The create button sits below the window's
// edge, at 560 + 50 = 610.
constexpr double kBoxToLabel = 36, kLabelToIcon = 180, kLabelGap = 12, kIconToPrice = 40, kCreateBelow = 50;
constexpr uint32_t kEnterKey = 13;

// The founded guild into the player's own record, the guild-task maximum for its level, and the price of
// the pay type sent charged (a balance below it goes to 0).
void applyFounded(const game::net::SC_PACK_PLAYER_CREATE_GUILD_RS& rs, uint32_t payType, double price) {
  auto info = services().info();
  auto own = info.alliance();
  // Filling comes first because the table lookup below uses the guild's new level.
  if (rs.miGuildData) handle::AllianceManager::fillGuild(own, *rs.miGuildData, handle::GuildForm::Own);
  // Stays empty when the tables or the row for this level are missing; guildTaskMax is then given
  // no per-turn figure.
  std::optional<int64_t> perTurn;
  if (auto tables = services().read())
    if (auto row = tables->bangpaidengji().getItem("lv", static_cast<int32_t>(own.level()))) perTurn = row->renwu_max();
  auto temp = info.indexTemp();
  temp.setMax_alliance_task_num(static_cast<int32_t>(model::rules::guildTaskMax(perTurn, temp.alliance_already_buy())));
  auto user = info.user();
  // The field names mislead: pay type 1 is the premium currency, held in rmb, while silver is held
  // in gold. press() uses the same pairing for its checks.
  if (payType == 1) user.setRmb(model::rules::charged(user.rmb(), price));
  else user.setGold(model::rules::charged(user.gold(), price));
  // Raised last, so whoever handles the quest condition sees the guild and the new balance in
  // place.
  frame::g::event().runEventBridge(keys::kQuestHandFinish, keys::kFoundedCondition);
}

}  // namespace

std::shared_ptr<AllianceCreate> AllianceCreate::create() { return std::shared_ptr<AllianceCreate>(new AllianceCreate()); }

AllianceCreate::AllianceCreate() = default;

void AllianceCreate::moduleInit() {
  level_ = services().clientVarInteger(vars::kAllianceCreateLevel);
  silverPrice_ = services().clientVarInteger(vars::kAllianceCreateSilver);
  premiumPrice_ = services().clientVarInteger(vars::kAllianceCreateGold);
  // Both default texts are kept because typedName and typedAnnouncement compare with them to tell
  // an untouched input from a typed one.
  defaultName_ = lang(keys::kTextDefaultName);
  defaultAnnouncement_ = lang(keys::kTextDefaultAnnouncement);
  auto sys = services().settings();
  // The position must be set before the veil is drawn, as the veil's rectangle is computed from
  // it.
  setX((static_cast<double>(sys.stageWidth()) - kWidth) / 2);
  setY(kTop);
  auto veil = rt::Sprite::create();
  veil->setName("veil");
  auto& g = veil->graphics();
  g.beginFill(0x000000, 0.7);
  // The veil is a child of the window, so stage coordinates are shifted by the window's position.
  // With the window at x = 40 and the stage starting at 0, the rectangle starts at -40 and reaches
  // the stage's edge.
  g.drawRect(sys.stageStartX() - x(), sys.stageStartY() - y(), sys.stageEndX() - sys.stageStartX(),
             sys.stageEndY() - sys.stageStartY());
  g.endFill();
  // Added before the other children, so it dims the stage behind the window but not the window's
  // own parts.
  addChild(veil);
  components::registerDefaultRect();
  if (auto background = components::nineRect(keys::kArtWindow, kWidth, kHeight)) {
    background->setName("background");
    addChild(background);
  }
  if (auto inner = components::nineRect(keys::kArtInner, kInnerW, kInnerH)) {
    inner->setName("inner");
    inner->setX(kInnerX);
    inner->setY(kInnerY);
    addChild(inner);
  }
  if (auto art = kit::picture(*this, {.name = "titleArt", .y = kTitleArtY, .art = keys::kArtWindowTitle}))
    art->setX((kWidth - art->width()) / 2);
  kit::button(*this, {.name = "close", .x = kWidth - kCloseInset, .y = kCloseInset, .skin = kit::Skin::BTN_CLOSE_RED,
                      .onTap = tap(&AllianceCreate::close)});
}

void AllianceCreate::moduleAddStage() {
  shown(kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextCreateTitle, .centred = true}));
  // Made at each showing: the leaving clears every bitmap text of the window, the button's label too.
  shown(kit::button(*this, {.name = "create", .x = kWidth / 2, .y = kHeight + kCreateBelow, .text = keys::kTextCreate,
                            .skin = kit::Skin::YELLOW_2, .onTap = tap(&AllianceCreate::press)}));
  // Fresh inputs holding their default texts on every showing.
  name_ = user::makeHintedInput(*this, kBoxX, kNameY, kBoxW, kNameH, 0, defaultName_);
  // The input's parent is handed over rather than the field, so that what surrounds the field
  // belongs to this showing too.
  shown(name_->parent());
  name_->setName("name");
  // A leading caret excludes the characters after it: everything but a space can be typed.
  name_->setRestrict(std::string("^ "));
  // The announcement's limit is given to the input itself. The name gets 0 there, and its length
  // is checked in nameLeft and foundCheck instead.
  announcement_ = user::makeHintedInput(*this, kBoxX, kAnnouncementY, kBoxW, kAnnouncementH,
                                        static_cast<int>(model::rules::kGuildDeclarationMax), defaultAnnouncement_, true);
  shown(announcement_->parent());
  announcement_->setName("announcement");
  listen(name_, rt::FocusEvent::FOCUS_OUT, &AllianceCreate::nameLeft);
  listen(announcement_, rt::Event::CHANGE, &AllianceCreate::drawCounter);
  // Cancels the default action of the Enter key, so it adds no line break to the announcement.
  listen(announcement_, rt::KeyboardEvent::KEY_DOWN, [](rt::Args a) {
    if (a.empty()) return;
    if (auto e = a[0].nativeRef<rt::KeyboardEvent>(); e && e->keyCode() == kEnterKey) e->preventDefault();
  });
  // Silver is the choice at every opening. It has to be set before drawChoices, which picks the
  // box art from it, and the counter needs the announcement input made above.
  payType_ = 0;
  drawChoices();
  drawCounter();
}

void AllianceCreate::moduleDelStage() {
  // With the inputs gone, typedName and typedAnnouncement return empty strings.
  name_.reset();
  announcement_.reset();
  payType_ = 0;
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
}

void AllianceCreate::close() { scene::closeWindow(shared_from_this()); }

// Returns the name, or an empty string while the input holds the default text. A player who types
// exactly the default text is therefore treated as having entered no name.
std::string AllianceCreate::typedName() const {
  const std::string t = name_ ? name_->text() : std::string();
  return t == defaultName_ ? std::string() : t;
}

// Same rule as for the name, so the hint text is neither counted nor sent as an announcement.
std::string AllianceCreate::typedAnnouncement() const {
  const std::string t = announcement_ ? announcement_->text() : std::string();
  return t == defaultAnnouncement_ ? std::string() : t;
}

void AllianceCreate::choose(uint32_t payType) {
  payType_ = payType;
  drawChoices();
}

// Rebuilds both rows instead of swapping the box art. Each holder takes the new row in place of
// the one from the previous call.
void AllianceCreate::drawChoices() {
  auto row = [&](std::shared_ptr<rt::Sprite>& holder, uint32_t type, double y) {
    auto made = rt::Sprite::create();
    made->setName(type == 0 ? "silverChoice" : "premiumChoice");
    made->setX(kChoiceX);
    made->setY(y);
    kit::picture(*made, {.name = "box", .art = payType_ == type ? keys::kArtChosen : keys::kArtNotChosen});
    auto label = kit::label(*made, {.name = "label", .x = kBoxToLabel, .text = type == 0 ? keys::kTextPaySilver : keys::kTextPayPremium});
    // The icon and the price follow a label longer than the design's room for it.
    const double iconX = std::max(kBoxToLabel + kLabelToIcon, label ? label->x() + label->width() + kLabelGap : 0.0);
    kit::picture(*made, {.name = "icon", .x = iconX, .art = type == 0 ? keys::kArtSilver : keys::kArtPremium});
    kit::label(*made, {.name = "price", .x = iconX + kIconToPrice, .text = keys::kTextPrice,
                       .values = {rt::Value(static_cast<double>(type == 0 ? silverPrice_ : premiumPrice_))}});
    // The row's own type is bound into the handler, so a press anywhere on the row selects it.
    made->addEventListener(rt::MouseEvent::MOUSE_DOWN, tap(&AllianceCreate::choose, type));
    // Must come before the next line, which moves the pointer away.
    addChild(made);
    shown(holder, std::move(made));
  };
  row(silver_, 0, kSilverY);
  row(premium_, 1, kPremiumY);
}

void AllianceCreate::drawCounter() {
  const std::string typed = typedAnnouncement();
  const size_t used = model::rules::codeUnits(typed);
  // The test comes before the subtraction because size_t would wrap below zero. With a maximum of
  // 100, 30 units used leave 70, and 100 or more leave 0.
  const size_t left = used >= model::rules::kGuildDeclarationMax ? 0 : model::rules::kGuildDeclarationMax - used;
  shown(counter_, kit::label(*this, {.name = "counter", .y = kCounterY, .text = keys::kTextCounter,
                                     .values = {rt::Value(static_cast<double>(left)),
                                                rt::Value(static_cast<double>(model::rules::kGuildDeclarationMax))}}));
  // Keeps the right edge at 530, in line with the input box (30 + 500), whatever the number's
  // width: a counter 80 wide starts at 450.
  if (counter_) counter_->setX(kCounterRight - counter_->width());
}

// Only warns: the text stays as typed, and press() checks the length again.
void AllianceCreate::nameLeft() {
  if (model::rules::codeUnits(typedName()) > model::rules::kGuildNameMax) prompt(prompts::GuildNameTooLong{});
}

void AllianceCreate::press() {
  const auto user = services().info().user();
  const std::string name = typedName(), announcement = typedAnnouncement();
  const model::rules::FoundFacts facts{.level = user.level(),
                                       .levelSetting = level_,
                                       .payType = payType_,
                                       .silver = user.gold(),
                                       .premium = user.rmb(),
                                       .silverPrice = static_cast<double>(silverPrice_),
                                       .premiumPrice = static_cast<double>(premiumPrice_),
                                       .name = name,
                                       .announcement = announcement};
  using model::rules::FoundCheck;
  // The result names a single obstacle, so the player sees one prompt per press and nothing is
  // sent until the check passes. The banned-word test is passed in as a function, which leaves the
  // rule free of the text library.
  switch (model::rules::foundCheck(facts, [](std::string_view t) { return lib::RegExpStr::PingBi(t); })) {
    case FoundCheck::LevelLow: prompt(prompts::GuildCreateLevelLow{}); return;
    case FoundCheck::SilverShort: prompt(prompts::SilverShort{}); return;
    case FoundCheck::PremiumShort: prompt(prompts::IngotsShort{}); return;
    case FoundCheck::NameTooLong: prompt(prompts::GuildNameTooLong{}); return;
    case FoundCheck::NameEmpty: prompt(prompts::GuildNameEmpty{}); return;
    case FoundCheck::Banned: prompt(prompts::BannedWord{}); return;
    case FoundCheck::Pass: break;
  }
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_CREATE_GUILD_RQ>();
  rq->miType = static_cast<uint8_t>(payType_);
  rq->miGuildName = name;
  rq->miGuildAnnouncement = announcement;
  // Type and price are copied now, because the player may pick the other row while the request is
  // under way; the charge must follow what was sent.
  const uint32_t payType = payType_;
  const double price = static_cast<double>(payType == 1 ? premiumPrice_ : silverPrice_);
  // Founding charges the player: sent once, never again on its own, and booked whatever the window does.
  send(rq, kGuildChange,
       {.apply = [payType, price](game::net::SC_PACK_PLAYER_CREATE_GUILD_RS& rs) { applyFounded(rs, payType, price); },
        .show = &AllianceCreate::founded,
        .fault = guildFaults(faults(keys::kLogCreateReply))});
}

void AllianceCreate::founded() {
  const int64_t reward = services().clientVarInteger(vars::kAllianceGoldReward);
  // The reward is only displayed here, not added to a balance. The prompt is kept in prompt_ so
  // that goHome can close it.
  prompt_ = prompt(prompts::GuildCreated{.amount = static_cast<int32_t>(reward), .onOk = tap(&AllianceCreate::goHome)});
}

// Clears away the prompt and this window before switching, so neither is left over the home
// screen.
void AllianceCreate::goHome() {
  closePrompt(prompt_);
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemHome);
}

}  // namespace view::alliance
