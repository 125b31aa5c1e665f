/*
 * Compares the guild's current level with the next and carries out the upgrade. moduleAddStage
 * works out view_ from the level tables and draws it; doUpgrade checks that same view_ against the
 * funds and sends the request. The reply changes the guild in the model, tells the listeners and
 * raises a prompt, whose confirmation leads through upgraded to doReturn.
 */
#include "game/view/alliance/AllianceUpgradePop.h"

#include <algorithm>

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/model/read/ReadModel.h"
#include "game/net/guild.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/alliance/GuildPopup.h"
#include "game/view/alliance/MyAllianceKeys.h"
#include "game/view/components/Kit.h"

namespace view::alliance {
namespace {

namespace pg = model::progression;

constexpr double kTop = 60, kLine = 40, kLabelX = 40, kCurrentX = 260, kArrowX = 340, kNextX = 400, kUpgradeBelow = 50;

// Label values are passed as doubles; whole numbers stay exact up to 2^53.
double num(int64_t v) { return static_cast<double>(v); }

}  // namespace

std::shared_ptr<AllianceUpgradePop> AllianceUpgradePop::create() {
  return std::shared_ptr<AllianceUpgradePop>(new AllianceUpgradePop());
}

AllianceUpgradePop::AllianceUpgradePop() = default;

void AllianceUpgradePop::moduleInit() {
  // The frame is made once here, while the contents go into a layer of their own that is renewed
  // on each activation.
  popupFrame(*this, kWidth, kHeight, keys::kTextUpgradeTitle, tap(&AllianceUpgradePop::doReturn));
}

void AllianceUpgradePop::moduleAddStage() {
  auto& layer = freshLayer(*this, layer_);
  auto own = services().info().alliance();
  auto tables = services().read();
  // Without tables the view keeps its default values and the pop-up is still drawn.
  view_ = tables ? pg::upgradeView(tables->bangpaidengji(), static_cast<int32_t>(own.level())) : pg::UpgradeView{};
  kit::label(layer, {.name = "name", .x = kWidth / 2, .y = kTop, .text = keys::kTextGuildHeading,
                     .values = {rt::Value(own.name())}, .centred = true});
  // A cost that is absent prints as 0; the line only informs, and upgradeCheck decides at the tap.
  kit::label(layer, {.name = "description", .x = kLabelX, .y = kTop + kLine, .text = keys::kTextUpgradeLine,
                     .values = {rt::Value(num(view_.cost.value_or(0))), rt::Value(num(view_.nextLevel))}});
  kit::label(layer, {.name = "funds", .x = kLabelX, .y = kTop + 2 * kLine, .text = keys::kTextUpgradeFunds,
                     .values = {rt::Value(num(own.gold()))}});
  kit::label(layer, {.name = "compareHeading", .x = kWidth / 2, .y = kTop + 3 * kLine, .text = keys::kTextCompareHeading,
                     .centred = true});
  // The entries point into view_, so it must not be reassigned before the loop is done.
  const std::pair<std::string_view, const pg::UpgradeLine*> lines[] = {
      {keys::kTextCompareMembers, &view_.members},     {keys::kTextCompareHallMasters, &view_.hallMasters},
      {keys::kTextCompareElites, &view_.elites},       {keys::kTextCompareTasks, &view_.tasksPerBatch},
      {keys::kTextCompareStrongholds, &view_.strongholds}};
  for (size_t i = 0; i < std::size(lines); ++i) {
    // The first four lines are taken by the texts above: the comparison runs from 60 + 4 * 40 =
    // 220 to 380 in five rows, and the lottery line follows at 420.
    const double y = kTop + (4 + static_cast<double>(i)) * kLine;
    const auto& [label, line] = lines[i];
    const std::string row = "compare" + std::to_string(i);
    kit::label(layer, {.name = row + "Label", .x = kLabelX, .y = y, .text = label});
    kit::label(layer, {.name = row + "Current", .x = kCurrentX, .y = y, .text = keys::kTextValueSame,
                       .values = {rt::Value(num(line->current))}});
    kit::picture(layer, {.name = row + "Arrow", .x = kArrowX, .y = y, .art = keys::kArtArrow});
    kit::label(layer, {.name = row + "Next", .x = kNextX, .y = y, .text = line->same() ? keys::kTextValueSame : keys::kTextValueChanges,
                       .values = {rt::Value(num(line->next))}});
  }
  if (view_.lotteryLine)
    kit::label(layer, {.name = "lottery", .x = kLabelX, .y = kTop + 9 * kLine, .text = keys::kTextLotteryLine});
  // At 650 the button stands below the frame, which is 600 high.
  kit::button(layer, {.name = "upgrade", .x = kWidth / 2, .y = kHeight + kUpgradeBelow, .text = keys::kTextUpgradeButton,
                      .skin = kit::Skin::YELLOW_2, .onTap = tap(&AllianceUpgradePop::doUpgrade)});
}

void AllianceUpgradePop::moduleDelStage() { dropLayer(*this, layer_); }

void AllianceUpgradePop::doUpgrade() {
  // The funds are read afresh at the tap, so gold gained or spent since the drawing counts, while
  // the cost is the one on screen.
  switch (pg::upgradeCheck(view_, services().info().alliance().gold())) {
    case pg::UpgradeCheck::CannotRaise: return;
    case pg::UpgradeCheck::FundsShort: prompt(prompts::GuildGoldShort{}); return;
    case pg::UpgradeCheck::Send: break;
  }
  // Copied because the reply comes later, when view_ may have been worked out anew for another
  // level.
  const pg::UpgradeView shown = view_;  // the cost of the level being left
  send(std::make_shared<game::net::CS_PACK_GUILD_UPGRADE_RQ>(), kGuildChange,
       {.apply =
            [shown](game::net::SC_PACK_GUILD_UPGRADE_RS&) {
              // The reply's content is not read: the new level and funds follow from the copied
              // view and the guild as it stands now.
              auto own = services().info().alliance();
              const auto after = pg::afterUpgrade(shown, static_cast<int32_t>(own.level()), own.gold());
              own.setLevel(static_cast<uint32_t>(after.level));
              // Clamped before the cast, as -50 would become 4294967246 in an unsigned 32-bit
              // field.
              own.setGold(static_cast<uint32_t>(std::max<int64_t>(0, after.funds)));
              // Raised after both values are set, so that listeners read the new level and funds
              // together.
              frame::g::event().runEventBridge(keys::kGuildChanged);
            },
        .show = [this] { alert_ = prompt(prompts::GuildUpgraded{{.onOk = tap(&AllianceUpgradePop::upgraded)}}); },
        .fault = guildFaults(faults(keys::kLogUpgradeReply))});
}

void AllianceUpgradePop::upgraded() {
  // The prompt goes first, so it does not stay open over the information pop-up that doReturn
  // opens.
  closePrompt(alert_);
  doReturn();
}

void AllianceUpgradePop::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::openWindow(keys::kItemInfoPop);
}

}  // namespace view::alliance
