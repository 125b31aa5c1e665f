/*
 * Fills a class registry with the view classes, so that code holding only a class name as data can
 * reach the type. registerViewTypes runs straight through, with no branches and no result: an add
 * call hands over one class as its template argument, and the card types come in through a helper
 * that receives the same registry. The includes supply the declarations these calls need, and
 * their order matters for name lookup. A new screen therefore takes two edits, its header in the
 * list and its line in the function.
 */
#include "game/view/ViewTypes.h"

#include "game/view/BgViewSprite.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/AddFriends.h"
#include "game/view/components/BaseButton.h"
#include "game/view/components/BuyRoleCardBag.h"
#include "game/view/components/ChangeServer.h"
#include "game/view/components/ChangeWindow.h"
#include "game/view/components/CheckBox.h"
#include "game/view/components/ComponentBar.h"
#include "game/view/components/ComponentSprite.h"
#include "game/view/components/CopyContentBg.h"
#include "game/view/components/DefaultTips.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/DisplayIcoButton.h"
#include "game/view/components/GameAlert.h"
#include "game/view/components/GameAlertBg.h"
#include "game/view/components/GoldNotEnough.h"
#include "game/view/components/GreenBar.h"
#include "game/view/components/IconTip.h"
#include "game/view/components/PreviewGreenBar.h"
#include "game/view/components/RadioSimpleSelect.h"
#include "game/view/components/RoleCardExpandFailed.h"
#include "game/view/components/RoleCardNumOut.h"
#include "game/view/components/ScaleRect.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/SmallPopup.h"
#include "game/view/components/TabBtnComponent.h"
#include "game/view/components/TipNumber.h"
#include "game/view/components/TipsSprite.h"
#include "game/view/home/Index.h"
#include "game/view/login/CreateRolePanel.h"
#include "game/view/login/LoginView.h"
#include "game/view/login/RoleRender.h"
#include "game/view/login/ServerButton.h"
#include "game/view/mainstage/VXStage.h"
#include "game/view/prize/GetPrizeResultView.h"
#include "game/view/cards/CardIcons.h"
#include "game/view/evolution/ChuanchengRoleCard.h"
#include "game/view/evolution/EquipCardEvolutionPanel.h"
#include "game/view/evolution/EquipEvolutionSelectPanel.h"
#include "game/view/evolution/EvolutionPanel.h"
#include "game/view/evolution/EvolveEquipCard.h"
#include "game/view/evolution/EvolveEquipMaterial.h"
#include "game/view/evolution/EvolveRoleCard.h"
#include "game/view/evolution/EvolveRoleMaterial.h"
#include "game/view/evolution/Plus.h"
#include "game/view/evolution/RoleCardEvolutionPanel.h"
#include "game/view/evolution/RoleEvolutionSelectPanel.h"
#include "game/view/copy/ActivityComponent.h"
#include "game/view/copy/CopyComponent.h"
#include "game/view/copy/CopySpriteStart.h"
#include "game/view/copy/FightFriendsComponent.h"
#include "game/view/copy/FightingFriends.h"
#include "game/view/copy/IntroductionPanel.h"
#include "game/view/copy/LevelComponent.h"
#include "game/view/copy/LevelListSprite.h"
#include "game/view/copy/StoryPanel.h"
#include "game/view/guide/UserGuidView.h"
#include "game/view/game/GameOverLose.h"
#include "game/view/game/GameOverWin.h"
#include "game/view/game/PVPOver.h"
#include "game/view/lineup/BarUserTeam.h"
#include "game/view/lineup/CardHome.h"
#include "game/view/lineup/CardHomeItem.h"
#include "game/view/lineup/ChangeTeam.h"
#include "game/view/friend/FriendAddPanel.h"
#include "game/view/friend/FriendComponent.h"
#include "game/view/friend/FriendInfoWin.h"
#include "game/view/friend/FriendPanel.h"
#include "game/view/friend/FriendSwapWin.h"
#include "game/view/friend/SwapEquipFragGood.h"
#include "game/view/friend/SwapGood.h"
#include "game/view/friend/SwapMaterialGood.h"
#include "game/view/friend/SwapRoleFragGood.h"
#include "game/view/shop/BuyRmbBar.h"
#include "game/view/shop/BuyRmbPanel.h"
#include "game/view/shop/MyShopPanel.h"
#include "game/view/strengthen/EquipCardStrengthenPanel.h"
#include "game/view/strengthen/EquipCardsSelectPanel.h"
#include "game/view/strengthen/EquipMaterialCard.h"
#include "game/view/strengthen/MaterialCard.h"
#include "game/view/strengthen/RoleMaterialCard.h"
#include "game/view/strengthen/Plus.h"
#include "game/view/strengthen/RoleCardsSelectPanel.h"
#include "game/view/strengthen/RoleCardStrengthenPanel.h"
#include "game/view/strengthen/SimpleEquipCard.h"
#include "game/view/strengthen/SimpleRoleCard.h"
#include "game/view/strengthen/StrengthenPanel.h"
#include "game/view/addpoint/AddPointCardComponent.h"
#include "game/view/addpoint/AddPointCardListPanel.h"
#include "game/view/addpoint/AddPointPanel.h"
#include "game/view/changeEquip/ChangeEquipEquipCard.h"
#include "game/view/changeEquip/ChangeEquipPanel.h"
#include "game/view/changeEquip/ChangeEquipRoleCard.h"
#include "game/view/changeEquip/EquipSelectPanel.h"
#include "game/view/addpoint/WashPointPanel.h"
#include "game/view/addpoint/AddPointFriendPanel.h"
#include "game/view/addpoint/AddPointFriendComponent.h"
#include "game/view/zhenfa/ZhenfaListPanel.h"
#include "game/view/zhenfa/ZhenfaRoleComponent.h"
#include "game/view/zhenfa/ZhenfaInfoPanel.h"
#include "game/view/quest/EverydayPanel.h"
#include "game/view/quest/ExchangeBar.h"
#include "game/view/quest/ExchangeSelectPanel.h"
#include "game/view/quest/GetPrizePanel.h"
#include "game/view/quest/PrizeBar.h"
#include "game/view/quest/SectTaskPanel.h"
#include "game/view/user/ChangeName.h"
#include "game/view/user/GMPanel.h"
#include "game/view/user/MessagePanel.h"
#include "game/view/user/MorePanel.h"
#include "game/view/user/NoticePanel.h"
#include "game/view/user/PersonalInfo.h"
#include "game/view/user/SetBar.h"
#include "game/view/user/SetPanel.h"
#include "game/view/user/SpreadPanel.h"
#include "game/view/user/StrategyPanel.h"
#include "game/view/alliance/AllianceApply.h"
#include "game/view/alliance/AllianceChangePosition.h"
#include "game/view/alliance/AllianceMemberDetail.h"
#include "game/view/alliance/AllianceAnnouncePop.h"
#include "game/view/alliance/AllianceGoldSend.h"
#include "game/view/alliance/AllianceUpgradePop.h"
#include "game/view/alliance/AllianceInfoPop.h"
#include "game/view/alliance/AllianceApplyHandler.h"
#include "game/view/alliance/AllianceCreate.h"
#include "game/view/alliance/AllianceDetail.h"
#include "game/view/alliance/AllianceJoin.h"
#include "game/view/alliance/AllianceMainPanel.h"
#include "game/view/alliance/AllianceMemberBar.h"
#include "game/view/alliance/AllianceMyApplication.h"
#include "game/view/alliance/AllianceRank.h"
#include "game/view/alliance/AllianceRankBar.h"
#include "game/view/alliance/MyAllianceMainPanel.h"
#include "game/view/alliance/MyAllianceMember.h"
#include "game/view/getreward/BangPaiGetReward.h"
#include "game/view/getreward/GetRewardPanel.h"
#include "game/view/getreward/ShowOneRewardPanel.h"
#include "game/view/getreward/ShowTenRewardPanel.h"
#include "game/view/getreward/TurnTablePanel.h"
#include "game/view/chuancheng/ChuanchengFukaPanel.h"
#include "game/view/chuancheng/ChuanchengMaterialCard.h"
#include "game/view/chuancheng/ChuanchengPanel.h"
#include "game/view/fragment/DecomposeComponent.h"
#include "game/view/fragment/FragmentComponent.h"
#include "game/view/fragment/FragmentPanel.h"
#include "game/view/material/MaterialComponent.h"
#include "game/view/material/MaterialPanel.h"
#include "game/view/material/MaterialTip.h"
#include "game/view/sale/SaleComponents.h"
#include "game/view/sale/SaleRoleCard.h"
#include "game/view/pvp/PVPRoleComponents.h"
#include "game/view/pvp/PvpPanel.h"
#include "game/view/pvp/WuShenTan.h"
#include "game/view/alliance/AllianceChatPanel.h"
#include "game/view/alliance/AllianceEventBar.h"
#include "game/view/alliance/ChatBar.h"
#include "game/view/alliance/MyAllianceEvent.h"
#include "game/view/bangzhan/BangpaiListView.h"
#include "game/view/bangzhan/FangShouPlayerComponent.h"
#include "game/view/bangzhan/FangshouPlayerView.h"
#include "game/view/bangzhan/FightJudianListView.h"
#include "game/view/bangzhan/JudianComponent.h"
#include "game/view/bangzhan/SudiComponent.h"
#include "game/view/bangzhan/WaiwuPanel.h"
#include "game/view/alliance/AllianceBuildingBar.h"
#include "game/view/alliance/MyAllianceBless.h"
#include "game/view/alliance/MyAllianceBuilding.h"
#include "game/view/pvp/ZhenRongCompare.h"
#include "game/view/pvp/ZhenRongComponent.h"
#include "game/view/imperial/ImperialExamPanel.h"
#include "game/view/imperial/ImperialPanel.h"
#include "game/view/imperial/ImperialSelectBar.h"
#include "game/view/imperial/ImperialSelectPanel.h"
#include "game/view/imperial/MyRankingBar.h"
#include "game/view/imperial/OtherRankingBar.h"
#include "game/view/imperial/StartExamBar.h"
#include "game/view/worldboss/HurtPlayerComponent.h"
#include "game/view/worldboss/WorldBossPanel.h"
#include "game/view/promotion/PromotionBar.h"
#include "game/view/promotion/PromotionPanel.h"
// Last: the battle folder's namespace view::game would hide ::game from the view headers above.
#include "game/view/game/GameFormation.h"
#include "game/view/game/GameHome.h"

namespace view {

// One line per class; screens of later features add theirs here.
void registerViewTypes(rt::ClassRegistry& registry) {
  // The class is given as a template argument and no name is passed, so the registered name has to
  // come from the type itself. A misspelt class stops the build, but a forgotten line does not:
  // the program still compiles, and the gap shows when something looks the class up by name.
  registry.add<ViewSprite>();
  registry.add<BgViewSprite>();
  registry.add<VXStage>();
  // The card classes are added by a function of their own, so a new card type belongs there and
  // not in the lines below. Handing on registry keeps them beside the others when a caller passes
  // a registry of its own in place of the default instance().
  cards::registerCardTypes(registry);
  // Lookup starts inside view, so components:: here means view::components. The other prefixes
  // below work the same way, and moving this function out of the namespace would break them.
  registry.add<components::AddFriends>();
  registry.add<components::BaseButton>();
  registry.add<components::BuyRoleCardBag>();
  registry.add<components::ChangeServer>();
  registry.add<components::ChangeWindow>();
  registry.add<components::CheckBox>();
  // AddPointCardComponent further down calls ComponentBar::onCreated() from its own onCreated, so
  // it builds on this class. Both still need a line: a template call sees just the type it is
  // given and cannot find the classes derived from it.
  registry.add<components::ComponentBar>();
  registry.add<components::ComponentSprite>();
  registry.add<components::CopyContentBg>();
  registry.add<components::DefaultTips>();
  registry.add<components::DisplayButton>();
  registry.add<components::DisplayIcoButton>();
  registry.add<components::GameAlert>();
  registry.add<components::GameAlertBg>();
  registry.add<components::GoldNotEnough>();
  registry.add<components::GreenBar>();
  registry.add<components::IconTip>();
  registry.add<components::PreviewGreenBar>();
  registry.add<components::RadioSimpleSelect>();
  registry.add<components::RoleCardExpandFailed>();
  registry.add<components::RoleCardNumOut>();
  registry.add<components::ScaleRect>();
  registry.add<components::SelectGroup>();
  registry.add<components::SmallPopup>();
  registry.add<components::TabBtnComponent>();
  registry.add<components::TipNumber>();
  registry.add<components::TipsSprite>();
  // Inside view, lookup of game stops at view::game and does not go on to the global ::game, even
  // for a name that view::game lacks. This line is right as written, but a global game type used
  // in this function would have to be spelt with the leading colons, ::game::.
  registry.add<game::GameFormation>();
  registry.add<game::GameHome>();
  registry.add<home::Index>();
  registry.add<login::LoginView>();
  registry.add<login::CreateRolePanel>();
  registry.add<login::RoleRender>();  // list rows are filled through their bound members
  // friend is a C++ keyword, so no namespace can carry the name of the folder these headers lie
  // in; the classes live in friends. Working out the qualified name from the header path fails
  // here.
  registry.add<friends::FriendPanel>();
  registry.add<friends::FriendComponent>();
  registry.add<friends::FriendInfoWin>();
  registry.add<friends::FriendAddPanel>();
  registry.add<friends::FriendSwapWin>();
  registry.add<friends::SwapGood>();
  registry.add<friends::SwapMaterialGood>();
  registry.add<friends::SwapRoleFragGood>();
  registry.add<friends::SwapEquipFragGood>();
  registry.add<shop::MyShopPanel>();
  registry.add<shop::BuyRmbPanel>();
  registry.add<shop::BuyRmbBar>();  // list rows are filled through their bound members
  registry.add<login::ServerButton>();
  registry.add<prize::GetPrizeResultView>();
  registry.add<guide::UserGuidView>();
  registry.add<copy::CopySpriteStart>();
  registry.add<copy::CopyComponent>();
  registry.add<copy::ActivityComponent>();
  registry.add<copy::LevelListSprite>();
  registry.add<copy::LevelComponent>();
  registry.add<copy::FightingFriends>();
  registry.add<copy::FightFriendsComponent>();
  registry.add<copy::IntroductionPanel>();
  registry.add<copy::StoryPanel>();
  // This class and the two after it have their headers in the view/game folder, yet their
  // namespace is battle. Writing game::GameOverWin would search view::game, where GameFormation
  // and GameHome are found. PVPOver likewise belongs to battle and not to pvp.
  registry.add<battle::GameOverWin>();
  registry.add<battle::GameOverLose>();
  registry.add<battle::PVPOver>();
  registry.add<lineup::ChangeTeam>();
  registry.add<lineup::BarUserTeam>();  // list rows are filled through their bound members
  registry.add<lineup::CardHome>();
  registry.add<lineup::CardHomeItem>();
  // This class belongs to evolution, while the other classes whose names start with Chuancheng are
  // in the chuancheng namespace. Go by the prefix, not by the start of the class name, when
  // searching or moving lines.
  registry.add<evolution::ChuanchengRoleCard>();
  registry.add<evolution::EquipCardEvolutionPanel>();
  registry.add<evolution::EquipEvolutionSelectPanel>();
  registry.add<evolution::EvolutionPanel>();
  registry.add<evolution::EvolveEquipCard>();
  registry.add<evolution::EvolveEquipMaterial>();
  registry.add<evolution::EvolveRoleCard>();
  registry.add<evolution::EvolveRoleMaterial>();
  // Plus is registered twice, once from evolution and once from strengthen, each with a header of
  // its own. The bare class name cannot tell the two apart, so the namespace part has to be kept
  // wherever one of them is meant. Using directives for both namespaces would make a plain Plus
  // ambiguous.
  registry.add<evolution::Plus>();
  registry.add<evolution::RoleCardEvolutionPanel>();
  registry.add<evolution::RoleEvolutionSelectPanel>();
  registry.add<strengthen::EquipCardStrengthenPanel>();
  registry.add<strengthen::EquipCardsSelectPanel>();
  registry.add<strengthen::EquipMaterialCard>();
  registry.add<strengthen::Plus>();
  registry.add<strengthen::RoleCardsSelectPanel>();
  registry.add<strengthen::RoleMaterialCard>();
  registry.add<strengthen::RoleCardStrengthenPanel>();
  registry.add<strengthen::SimpleEquipCard>();
  registry.add<strengthen::SimpleRoleCard>();
  registry.add<chuancheng::ChuanchengPanel>();
  registry.add<chuancheng::ChuanchengFukaPanel>();
  registry.add<chuancheng::ChuanchengMaterialCard>();
  registry.add<fragment::FragmentPanel>();
  registry.add<fragment::FragmentComponent>();
  // No header in the include list is named after FragmentEquipComponent, so its declaration
  // arrives through one of the others. The same goes for GMComponent, MorePanelComponent,
  // NoticeBoard, StrategyComponent, StrategyContentPanel, AllianceItemBar and AllianceApplyBar.
  // Before dropping an include whose own class is no longer registered, check that it does not
  // also declare one of these.
  registry.add<fragment::FragmentEquipComponent>();
  registry.add<fragment::DecomposeComponent>();
  registry.add<material::MaterialPanel>();
  registry.add<material::MaterialComponent>();
  registry.add<material::MaterialTip>();
  registry.add<sale::SaleRoleCard>();
  registry.add<sale::SaleComponents>();
  // StrengthenPanel stands apart from the nine other strengthen lines, which begin at
  // EquipCardStrengthenPanel. The grouping by namespace is loose, so search the whole function,
  // not just one block, before adding a class.
  registry.add<strengthen::StrengthenPanel>();
  // This row shows how bound members are used: its bindMembers publishes serverId, y and
  // removeHandler under those strings. Setting serverId to 17 by name runs setServerId(17), which
  // fills the row, and the code doing so needs no knowledge of the C++ type.
  registry.add<addpoint::AddPointCardComponent>();
  registry.add<addpoint::AddPointCardListPanel>();
  registry.add<addpoint::AddPointPanel>();
  // changeEquip is the one namespace prefix in this function with a capital letter. The folder in
  // the include paths is spelt the same way, and a file system that distinguishes case finds the
  // headers only with that exact spelling.
  registry.add<changeEquip::ChangeEquipEquipCard>();
  registry.add<changeEquip::ChangeEquipPanel>();
  registry.add<changeEquip::ChangeEquipRoleCard>();
  registry.add<changeEquip::EquipSelectPanel>();
  registry.add<addpoint::WashPointPanel>();
  registry.add<addpoint::AddPointFriendPanel>();
  registry.add<addpoint::AddPointFriendComponent>();
  registry.add<zhenfa::ZhenfaListPanel>();
  registry.add<zhenfa::ZhenfaRoleComponent>();
  registry.add<zhenfa::ZhenfaInfoPanel>();
  registry.add<quest::EverydayPanel>();
  registry.add<quest::ExchangeBar>();
  registry.add<quest::ExchangeSelectPanel>();
  registry.add<quest::GetPrizePanel>();
  registry.add<quest::PrizeBar>();
  registry.add<quest::SectTaskPanel>();
  registry.add<user::ChangeName>();
  registry.add<user::GMComponent>();
  registry.add<user::GMPanel>();
  registry.add<user::MessagePanel>();
  registry.add<user::MorePanel>();
  registry.add<user::MorePanelComponent>();
  registry.add<user::NoticeBoard>();
  registry.add<user::NoticePanel>();
  registry.add<user::PersonalInfo>();
  registry.add<user::SetBar>();
  registry.add<user::SetPanel>();
  registry.add<user::SpreadPanel>();
  // Registering StrategyPanel does not bring in the classes that accompany it, so
  // StrategyComponent and StrategyContentPanel have lines of their own. A part that is to be found
  // by name needs its own add call.
  registry.add<user::StrategyComponent>();
  registry.add<user::StrategyContentPanel>();
  registry.add<user::StrategyPanel>();
  registry.add<alliance::AllianceApply>();
  registry.add<alliance::AllianceChangePosition>();
  registry.add<alliance::AllianceMemberDetail>();
  registry.add<alliance::AllianceAnnouncePop>();
  registry.add<alliance::AllianceGoldSend>();
  registry.add<alliance::AllianceUpgradePop>();
  registry.add<alliance::AllianceInfoPop>();
  registry.add<alliance::AllianceApplyHandler>();
  registry.add<promotion::PromotionBar>();  // rows are filled through their bound members
  registry.add<promotion::PromotionPanel>();
  // The alliance classes come in three runs: eight lines from AllianceApply, twelve from here and
  // seven from AllianceBuildingBar, 27 together. Other namespaces stand between them, so counting
  // or moving the alliance classes has to cover all three runs.
  registry.add<alliance::AllianceCreate>();
  registry.add<alliance::AllianceDetail>();
  registry.add<alliance::AllianceItemBar>();
  registry.add<alliance::AllianceJoin>();
  registry.add<alliance::AllianceMainPanel>();
  registry.add<alliance::AllianceMemberBar>();
  // AllianceApplyBar, AllianceApply, AllianceApplyHandler and AllianceMyApplication are four
  // separate entries. The compiler accepts each of them on this line, so writing one in place of
  // another goes unnoticed at build time; after an edit, check that all four are still listed.
  registry.add<alliance::AllianceApplyBar>();
  registry.add<alliance::AllianceMyApplication>();
  registry.add<alliance::AllianceRank>();
  registry.add<alliance::AllianceRankBar>();
  registry.add<alliance::MyAllianceMainPanel>();
  registry.add<alliance::MyAllianceMember>();
  // getreward is separate from prize and quest, though the three hold similar names:
  // prize::GetPrizeResultView, quest::GetPrizePanel and getreward::GetRewardPanel. Prefix and
  // class name together identify a line.
  registry.add<getreward::BangPaiGetReward>();
  registry.add<getreward::GetRewardPanel>();
  registry.add<getreward::ShowOneRewardPanel>();
  registry.add<getreward::ShowTenRewardPanel>();
  registry.add<getreward::TurnTablePanel>();
  registry.add<pvp::PvpPanel>();
  registry.add<pvp::WuShenTan>();
  // Capitals vary between PvpPanel and PVPRoleComponents, as they do between
  // FangShouPlayerComponent and FangshouPlayerView in bangzhan. C++ names are case-sensitive, so
  // copy them exactly; a case-sensitive search for one form misses the other.
  registry.add<pvp::PVPRoleComponents>();
  registry.add<bangzhan::BangpaiListView>();
  registry.add<bangzhan::FangShouPlayerComponent>();
  registry.add<bangzhan::FangshouPlayerView>();
  registry.add<bangzhan::FightJudianListView>();
  registry.add<bangzhan::JudianComponent>();
  registry.add<bangzhan::SudiComponent>();
  registry.add<bangzhan::WaiwuPanel>();
  registry.add<alliance::AllianceBuildingBar>();
  registry.add<alliance::MyAllianceBless>();
  registry.add<alliance::MyAllianceBuilding>();
  registry.add<alliance::AllianceChatPanel>();
  registry.add<alliance::AllianceEventBar>();
  registry.add<alliance::ChatBar>();
  registry.add<alliance::MyAllianceEvent>();
  registry.add<pvp::ZhenRongCompare>();
  registry.add<pvp::ZhenRongComponent>();
  registry.add<worldboss::WorldBossPanel>();
  registry.add<worldboss::HurtPlayerComponent>();
  registry.add<imperial::ImperialPanel>();
  registry.add<imperial::ImperialSelectPanel>();
  registry.add<imperial::ImperialExamPanel>();
  registry.add<imperial::ImperialSelectBar>();
  registry.add<imperial::StartExamBar>();
  registry.add<imperial::MyRankingBar>();
  // The function ends after this call with no result for the caller. The set is complete only from
  // here on, so a lookup by class name made while the calls are still running could miss the
  // classes further down.
  registry.add<imperial::OtherRankingBar>();
}

}  // namespace view
