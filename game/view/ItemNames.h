/*
 * Holds one shared constant for each screen name, so that features opening the same screen agree
 * on its text. The values are views of string literals, valid for the whole run and usable in
 * constant expressions. The entries stand in alphabetical order of their constants, ignoring case.
 */
#pragma once
// The item names of the screens and pop-ups that more than one feature opens, each declared once here; a
// feature's own header names its entry after it (`kItemMaterial = items::kMaterialPanel`).

#include <string_view>

namespace view::items {

// The texts follow no single spelling: this one is split by underscores, others run on in mixed
// case. A text therefore can't be worked out from its constant, and a mistyped one still compiles.
inline constexpr std::string_view kAddpointCardList = "view_addpoint_card_list";
inline constexpr std::string_view kAllianceMainPanel = "view_AllianceMainPanel";
inline constexpr std::string_view kChangeEquipPanel = "view_changeEquipPanel";
inline constexpr std::string_view kChangeTeam = "view_changeTeam";
inline constexpr std::string_view kChuanchengPanel = "view_chuanchengPanel";
inline constexpr std::string_view kDisplayHeroCard = "view_displayHeroCard";
inline constexpr std::string_view kEvolutionPanel = "view_evolutionPanel";
inline constexpr std::string_view kFragmentPanel = "view_fragmentPanel";
inline constexpr std::string_view kFriendAddPanel = "view_friendAddPanel";
inline constexpr std::string_view kGameFormation = "view_gameFormation";
inline constexpr std::string_view kGetRewardPanel = "view_getRewardPanel";
inline constexpr std::string_view kHome = "view_home";
inline constexpr std::string_view kImperialPanel = "view_imperialPanel";
inline constexpr std::string_view kIndex = "view_index";
inline constexpr std::string_view kMaterialPanel = "view_materialPanel";
inline constexpr std::string_view kMaterialTip = "view_materialTip";
inline constexpr std::string_view kMorePanel = "view_morePanel";
// The three names of this group have a capital M after the prefix, unlike view_myShopPanel below;
// a comparison that heeds case tells them apart.
inline constexpr std::string_view kMyAllianceBuilding = "view_MyAllianceBuilding";
inline constexpr std::string_view kMyAllianceEvent = "view_MyAllianceEvent";
inline constexpr std::string_view kMyAllianceMainPanel = "view_MyAllianceMainPanel";
inline constexpr std::string_view kMyShopPanel = "view_myShopPanel";
inline constexpr std::string_view kPvpPanel = "view_pvp_panel";
inline constexpr std::string_view kSaleRoleCard = "view_saleRoleCard";
inline constexpr std::string_view kSectTaskPanel = "view_sectTaskPanel";
inline constexpr std::string_view kShowBangPaiRewardPanel = "view_showBangPaiRewardPanel";
inline constexpr std::string_view kShowTurnTable = "view_showTurnTable";
inline constexpr std::string_view kStrengthenPanel = "view_strengthenPanel";
inline constexpr std::string_view kWorldboss = "view_worldboss";
// Lower case with underscores here, but mixed case without them in the next entry, although both
// constants begin alike.
inline constexpr std::string_view kZhenfaList = "view_zhenfa_list";
inline constexpr std::string_view kZhenRongCompare = "view_ZhenRongCompare";

}  // namespace view::items
