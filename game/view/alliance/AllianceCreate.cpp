#include "game/view/alliance/AllianceCreate.h"

#include <algorithm>
#include <string>

#include "engine/display/FocusEvent.h"
#include "engine/display/Graphics.h"
#include "engine/display/KeyboardEvent.h"
#include "engine/display/MouseEvent.h"
#include "engine/value/Function.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/handle/AllianceManager.h"
#include "game/model/info_arena.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/GuildLobby.h"
#include "game/model/system_root.h"
#include "game/view/alliance/AllianceKeys.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/components/Kit.h"
#include "game/view/user/InputField.h"
#include "lib/util/StringReplace.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::alliance {
namespace {

constexpr double kTitleArtY = -20, kTitleY = 4, kCloseInset = 30;
constexpr double kInnerX = 20, kInnerY = 60, kInnerW = 520, kInnerH = 470;
constexpr double kBoxX = 30, kNameY = 80, kBoxW = 500, kNameH = 55;
constexpr double kAnnouncementY = 200, kAnnouncementH = 170, kCounterY = 165, kCounterRight = 530;
constexpr double kBoxToLabel = 36, kLabelToIcon = 180, kIconToPrice = 40, kCreateBelow = 50;
constexpr uint32_t kEnterKey = 13;

std::string lang(std::string_view id) { return ui::language().getString(id, {}); }

void prompt(std::string_view name) { frame::g::event().runEventBridge(keys::kBuyPrompt, std::string(name)); }

void dropSprite(std::shared_ptr<rt::Sprite>& s) {
  if (!s) return;
  if (auto p = s->parent()) p->removeChild(s);
  s.reset();
}

}  // namespace

std::shared_ptr<AllianceCreate> AllianceCreate::create() { return std::shared_ptr<AllianceCreate>(new AllianceCreate()); }

AllianceCreate::AllianceCreate() = default;

void AllianceCreate::moduleInit() {
  level_ = services().clientVarInteger(keys::kVarCreateLevel).value_or(keys::kCreateLevelDefault);
  silverPrice_ = services().clientVarInteger(keys::kVarCreateSilver).value_or(keys::kCreateSilverDefault);
  premiumPrice_ = services().clientVarInteger(keys::kVarCreatePremium).value_or(keys::kCreatePremiumDefault);
  defaultName_ = lang(keys::kTextDefaultName);
  defaultAnnouncement_ = lang(keys::kTextDefaultAnnouncement);
  auto sys = services().settings();
  setX((static_cast<double>(sys.stageWidth()) - kWidth) / 2);
  setY(kTop);
  auto veil = rt::Sprite::create();
  veil->setName("veil");
  auto& g = veil->graphics();
  g.beginFill(0x000000, 0.7);
  g.drawRect(sys.stageStartX() - x(), sys.stageStartY() - y(), sys.stageEndX() - sys.stageStartX(),
             sys.stageEndY() - sys.stageStartY());
  g.endFill();
  addChild(veil);
  services().registerDefaultRect();
  if ((background_ = services().nineRect(keys::kArtWindow, kWidth, kHeight))) {
    background_->setName("background");
    addChild(background_);
  }
  if ((inner_ = services().nineRect(keys::kArtInner, kInnerW, kInnerH))) {
    inner_->setName("inner");
    inner_->setX(kInnerX);
    inner_->setY(kInnerY);
    addChild(inner_);
  }
  if ((titleArt_ = kit::picture(*this, {.name = "titleArt", .y = kTitleArtY, .art = keys::kArtWindowTitle})))
    titleArt_->setX((kWidth - titleArt_->width()) / 2);
  std::weak_ptr<AllianceCreate> weak = sharedAs(this);
  close_ = kit::button(*this, {.name = "close", .x = kWidth - kCloseInset, .y = kCloseInset,
                               .skin = kit::Skin::BTN_CLOSE_RED, .onTap = [weak] {
                                 if (auto s = weak.lock()) scene::closeWindow(s);
                               }});
  create_ = kit::button(*this, {.name = "create", .x = kWidth / 2, .y = kHeight + kCreateBelow, .text = keys::kTextCreate,
                                .skin = kit::Skin::YELLOW_2, .onTap = [weak] {
                                  if (auto s = weak.lock()) s->press();
                                }});
}

void AllianceCreate::moduleAddStage() {
  kit::drop(title_);
  title_ = kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextCreateTitle, .centred = true});
  // Fresh inputs holding their default texts on every showing.
  name_ = user::makeHintedInput(*this, kBoxX, kNameY, kBoxW, kNameH, 0, defaultName_);
  nameBox_ = std::dynamic_pointer_cast<rt::Sprite>(name_->parent());
  name_->setName("name");
  name_->setRestrict(std::string("^ "));
  announcement_ = user::makeHintedInput(*this, kBoxX, kAnnouncementY, kBoxW, kAnnouncementH,
                                        static_cast<int>(model::rules::kGuildDeclarationMax), defaultAnnouncement_, true);
  announcementBox_ = std::dynamic_pointer_cast<rt::Sprite>(announcement_->parent());
  announcement_->setName("announcement");
  std::weak_ptr<AllianceCreate> weak = sharedAs(this);
  // The inputs are made per showing and dropped at the departure, their listeners with them.
  name_->addEventListener(rt::FocusEvent::FOCUS_OUT, rt::makeFunction([weak](rt::Args) {
    if (auto s = weak.lock()) s->nameLeft();
  }));
  announcement_->addEventListener(rt::Event::CHANGE, rt::makeFunction([weak](rt::Args) {
    if (auto s = weak.lock()) s->drawCounter();
  }));
  announcement_->addEventListener(rt::KeyboardEvent::KEY_DOWN, rt::makeFunction([](rt::Args a) {
    if (a.empty()) return;
    if (auto e = a[0].nativeRef<rt::KeyboardEvent>(); e && e->keyCode() == kEnterKey) e->preventDefault();
  }));
  payType_ = 0;
  drawChoices();
  drawCounter();
}

void AllianceCreate::moduleDelStage() {
  kit::drop(title_);
  kit::drop(counter_);
  dropSprite(nameBox_);
  dropSprite(announcementBox_);
  dropSprite(silver_);
  dropSprite(premium_);
  name_.reset();
  announcement_.reset();
  payType_ = 0;
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
}

std::string AllianceCreate::typedName() const {
  const std::string t = name_ ? name_->text() : std::string();
  return t == defaultName_ ? std::string() : t;
}

std::string AllianceCreate::typedAnnouncement() const {
  const std::string t = announcement_ ? announcement_->text() : std::string();
  return t == defaultAnnouncement_ ? std::string() : t;
}

void AllianceCreate::choose(uint32_t payType) {
  payType_ = payType;
  drawChoices();
}

void AllianceCreate::drawChoices() {
  std::weak_ptr<AllianceCreate> weak = sharedAs(this);
  auto row = [&](std::shared_ptr<rt::Sprite>& holder, uint32_t type, double y) {
    dropSprite(holder);
    holder = rt::Sprite::create();
    holder->setName(type == 0 ? "silverChoice" : "premiumChoice");
    holder->setX(kChoiceX);
    holder->setY(y);
    kit::picture(*holder, {.name = "box", .art = payType_ == type ? keys::kArtChosen : keys::kArtNotChosen});
    kit::label(*holder, {.name = "label", .x = kBoxToLabel, .text = type == 0 ? keys::kTextPaySilver : keys::kTextPayPremium});
    kit::picture(*holder, {.name = "icon", .x = kBoxToLabel + kLabelToIcon, .art = type == 0 ? keys::kArtSilver : keys::kArtPremium});
    kit::label(*holder, {.name = "price", .x = kBoxToLabel + kLabelToIcon + kIconToPrice, .text = keys::kTextPrice,
                         .values = {rt::Value(static_cast<double>(type == 0 ? silverPrice_ : premiumPrice_))}});
    holder->addEventListener(rt::MouseEvent::MOUSE_DOWN, rt::makeFunction([weak, type](rt::Args) {
      if (auto s = weak.lock()) s->choose(type);
    }));  // lasts as long as the row
    addChild(holder);
  };
  row(silver_, 0, kSilverY);
  row(premium_, 1, kPremiumY);
}

void AllianceCreate::drawCounter() {
  kit::drop(counter_);
  const std::string typed = typedAnnouncement();
  const size_t used = model::rules::codeUnits(typed);
  const size_t left = used >= model::rules::kGuildDeclarationMax ? 0 : model::rules::kGuildDeclarationMax - used;
  counter_ = kit::label(*this, {.name = "counter", .y = kCounterY, .text = keys::kTextCounter,
                                .values = {rt::Value(static_cast<double>(left)),
                                           rt::Value(static_cast<double>(model::rules::kGuildDeclarationMax))}});
  if (counter_) counter_->setX(kCounterRight - counter_->width());
}

void AllianceCreate::nameLeft() {
  if (model::rules::codeUnits(typedName()) > model::rules::kGuildNameMax) prompt(keys::kPromptNameTooLong);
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
  switch (model::rules::foundCheck(facts, [](std::string_view t) { return lib::RegExpStr::PingBi(t); })) {
    case FoundCheck::LevelLow: return prompt(keys::kPromptLevelLow);
    case FoundCheck::SilverShort: return prompt(keys::kPromptSilverShort);
    case FoundCheck::PremiumShort: return prompt(keys::kPromptPremiumShort);
    case FoundCheck::NameTooLong: return prompt(keys::kPromptNameTooLong);
    case FoundCheck::NameEmpty: return prompt(keys::kPromptNameEmpty);
    case FoundCheck::Banned: return prompt(keys::kPromptBanned);
    case FoundCheck::Pass: break;
  }
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_CREATE_GUILD_RQ>();
  rq->miType = static_cast<uint8_t>(payType_);
  rq->miGuildName = name;
  rq->miGuildAnnouncement = announcement;
  std::weak_ptr<AllianceCreate> weak = sharedAs(this);
  const uint32_t payType = payType_;
  // Founding charges the player: sent once, never again on its own.
  handle::request(
      rq, {.changesState = true, .alertOnFailure = true}, nullptr,
      [weak, payType](game::net::SC_PACK_PLAYER_CREATE_GUILD_RS& rs) {
        if (auto s = weak.lock()) s->onCreated(rs, payType);
      },
      [](const handle::RequestFault& fault) { lobbyFault(fault, keys::kLogCreateReply); });
}

void AllianceCreate::onCreated(const game::net::SC_PACK_PLAYER_CREATE_GUILD_RS& rs, uint32_t payType) {
  auto info = services().info();
  auto own = info.alliance();
  if (rs.miGuildData) handle::AllianceManager::fillGuild(own, *rs.miGuildData, handle::GuildForm::Own);
  std::optional<int64_t> perTurn;
  if (auto tables = services().read())
    if (auto row = tables->bangpaidengji().getItem("lv", static_cast<int32_t>(own.level()))) perTurn = row->renwu_max();
  auto temp = info.indexTemp();
  temp.setMax_alliance_task_num(
      static_cast<int32_t>(model::rules::guildTaskMax(perTurn, temp.alliance_already_buy())));
  auto user = info.user();
  if (payType == 1) {
    user.setRmb(model::rules::charged(user.rmb(), static_cast<double>(premiumPrice_)));
  } else {
    user.setGold(model::rules::charged(user.gold(), static_cast<double>(silverPrice_)));
  }
  const int64_t reward = services().clientVarInteger(keys::kVarCreateReward).value_or(keys::kCreateRewardDefault);
  frame::g::event().runEventBridge(keys::kQuestHandFinish, keys::kFoundedCondition);
  std::weak_ptr<AllianceCreate> weak = sharedAs(this);
  auto shown = frame::g::event().runEventBridge(
      keys::kBuyPrompt, std::string(keys::kPromptCreated), static_cast<double>(reward), rt::makeFunction([weak](rt::Args) {
        auto s = weak.lock();
        if (!s) return;
        rt::Value alert = std::exchange(s->prompt_, rt::Value());
        if (!alert.isNullish()) frame::g::event().runEventBridge(keys::kBuyPrompt, std::string(keys::kPromptClose), alert);
        scene::closeWindow(s);
        scene::switchModule(keys::kItemHome);
      }));
  prompt_ = shown.empty() ? rt::Value() : shown.front();
}

}  // namespace view::alliance
