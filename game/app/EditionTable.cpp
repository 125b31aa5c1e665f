#include "game/app/EditionTable.h"

#include <algorithm>
#include <cstdio>

namespace app {
namespace {

using What = EditionStart::What;

EditionStart adapter(std::string kind, std::vector<std::string> args = {}, bool continues = false) {
  return {What::Adapter, std::move(kind), std::move(args), continues};
}
EditionStart tracker(std::string kind) { return {What::Tracker, std::move(kind), {}, false}; }
EditionStart proceed() { return {What::Continue, "", {}, false}; }

std::string numbered(const char* prefix, int i) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", i);
  return prefix + std::string(text);
}

// The row routines shared by many rows. Channel names are the rows' own values, held in the settings
// under "channel.<key>".
void iosUM_FX(std::vector<EditionStart>& s) { s.push_back(adapter("ANE_IOS_UM", {"um.ios.shareKey"})); }
void and_FX(std::vector<EditionStart>& s) { s.push_back(adapter("ANE_AND_Share")); }
void and_IGetui(std::vector<EditionStart>& s) { s.push_back(adapter("ANE_AND_IGetui")); }
void iosHvtane(std::vector<EditionStart>& s, const std::string& key) {
  s.push_back(adapter("ANE_IOS_Hvtane", {"hvt.unionAppId", "hvt.unionAppKey", "channel." + key}));
  iosUM_FX(s);
  s.push_back(proceed());
}
void andHvtane(std::vector<EditionStart>& s, const std::string& key, bool autoAndBack = true) {
  s.push_back(adapter("ANE_AND_Hvtane", {"hvt.unionAppId", "hvt.unionAppKey", "channel." + key}));
  if (autoAndBack) s.push_back(proceed());
}
void andAneHvtane(std::vector<EditionStart>& s, const std::string& key) {
  s.push_back(adapter("ANE_AND_HVT", {"hvt.unionAppId", "hvt.unionAppKey", "channel." + key, "hvt.hasUserInfo"}, true));
}

std::vector<EditionRow> build() {
  std::vector<EditionRow> rows;
  auto row = [&rows](std::string key, std::string group, std::vector<EditionStart> starts) {
    rows.push_back({std::move(key), std::move(group), std::move(starts)});
  };

  for (const char* key : {"pc", "ios_test", "and_test"}) row(key, "none", {proceed()});

  {
    std::vector<EditionStart> s;
    and_IGetui(s);
    s.push_back(proceed());
    row("and_getui", "push", s);
  }

  for (const char* key : {"ios_app", "ios_app_hd", "ios_app_lite"}) row(key, "appstore", {adapter("ANE_IOS_APP", {}, true)});

  for (int i = 1; i <= 26; ++i) {
    const std::string key = i == 26 ? "ios_hvt_changba" : numbered("ios_hvt_", i);
    std::vector<EditionStart> s;
    if (i == 26) s.push_back(tracker("ChangBa"));
    iosHvtane(s, key);
    row(key, "ios_union_pay", s);
  }

  const std::vector<std::pair<std::string, EditionStart>> iosStores = {
      {"ios_91", adapter("ANE_IOS_91", {"91.ios.appId", "91.ios.appKey", "91.ios.versionCheck", "Debug",
                                        "91.ios.orientation", "91.ios.autoRotate"}, true)},
      {"ios_pp", adapter("ANE_IOS_PP", {}, true)},
      {"ios_tbt", adapter("ANE_IOS_TBT", {"tbt.appId", "Debug", "tbt.orientation", "tbt.autoRotate"}, true)},
      {"ios_uc", adapter("ANE_IOS_UC", {}, true)},
      {"ios_ky", adapter("ANE_IOS_KY_1_3_9", {"ky.urlScheme", "ky.gameId", "ky.appKey"}, true)},
  };
  for (const auto& [key, store] : iosStores) {
    std::vector<EditionStart> s{store};
    iosUM_FX(s);
    row(key, "ios_store", s);
  }

  for (int i = 1; i <= 81; ++i) {
    std::string key = numbered("and_hvt_", i);
    if (i == 78) key = "and_hvt_changba";
    if (i == 79) key = "and_hvt_share";
    if (i == 80) key = "and_hvt_getui1";
    if (i == 81) key = "and_hvt_getui2";
    std::vector<EditionStart> s;
    if (i == 78) s.push_back(tracker("ChangBa"));
    andHvtane(s, key);
    if (i == 79) and_FX(s);
    if (i == 80 || i == 81) and_IGetui(s);
    row(key, "and_union_pay", s);
  }

  for (int i = 1; i <= 25; ++i) {
    const std::string key = numbered("and_hvtlogin_", i);
    std::vector<EditionStart> s;
    andAneHvtane(s, key);
    row(key, "and_union_login", s);
  }

  const std::vector<std::pair<std::string, std::vector<EditionStart>>> andStores = {
      {"and_miui", {adapter("ANE_AND_MIUI", {}, true)}},
      {"and_uc", {adapter("ANE_AND_UC", {"uc.cpId", "uc.gameId", "uc.serverId", "uc.serverName"}, true)}},
      {"and_91",
       {{What::RemoveExitPrompt, "", {}, false},
        adapter("ANE_AND_91", {"91.and.appId", "91.and.appKey", "91.and.versionCheck"}, true)}},
      {"and_djoy", {adapter("ANE_AND_DJOY", {"djoy.merchantId", "djoy.appId", "djoy.serverSeq", "djoy.appKey"}, true)}},
      {"and_baidu", {adapter("ANE_AND_Baidu", {"baidu.appId", "baidu.appKey", "baidu.secretKey"}, true)}},
      {"and_changwan",
       {adapter("ANE_AND_ChangWan", {"changwan.appId", "changwan.signKey", "Debug", "changwan.serverId"}, true)}},
      {"and_ewan_changwan", {adapter("ANE_AND_ChangWan", {"ewan.appId", "ewan.signKey", "Debug", "changwan.serverId"}, true)}},
      {"and_lanbo",
       {adapter("ANE_AND_LANBO", {"lanbo.clientId", "lanbo.clientKey", "lanbo.extendId", "lanbo.notifyUrl",
                                  "lanbo.portrait"}, true)}},
      {"and_myapp_ane", {adapter("ANE_AND_MyApp", {"myapp.appId"}, true)}},
      {"and_ewan_wandj", {adapter("ANE_AND_EWAN_WanDJ", {"ewan.appId", "ewan.signKey", "wandj.packetId", "Debug"}, true)}},
      {"and_ko_kr_google", {adapter("ANE_Distriqt_AppBilling", {"billing.key.ko_kr"}, true)}},
      {"and_ko_kr_tstore", {adapter("ANE_AND_TStore", {"tstore.appId"}, true)}},
  };
  for (const auto& [key, starts] : andStores) row(key, "and_store", starts);

  auto facebook = [](const char* region, bool continues = false) {
    return adapter("ANE_MilkmanGames_GoViral", {std::string("facebook.appId.") + region}, continues);
  };
  for (const auto& [key, region] : std::vector<std::pair<std::string, const char*>>{
           {"ios_zh_tw_app", "zh_tw"}, {"ios_id_id_app", "id_id"}, {"ios_vi_vn_app", "vi_vn"}})
    row(key, "overseas", {facebook(region), adapter("ANE_IOS_APP", {}, true)});
  {
    std::vector<EditionStart> s{facebook("zh_tw"), adapter("ANE_Distriqt_AppBilling", {"billing.key.zh_tw"}, true)};
    andHvtane(s, "and_zh_tw_google", false);
    row("and_zh_tw_google", "overseas", s);
  }
  row("and_id_id_google", "overseas",
      {facebook("id_id"), adapter("ANE_Distriqt_AppBilling", {"billing.key.id_id"}, true)});
  for (const char* key : {"and_vi_vn_google", "and_vi_vn_google2"})
    row(key, "overseas",
        {facebook("vi_vn"), adapter("ANE_Distriqt_AppBilling", {"billing.key.vi_vn"}, true), adapter("ANE_AND_KeplowSMS")});
  for (const char* key : {"and_vi_vn_partner1", "and_vi_vn_partner2"})
    row(key, "overseas", {facebook("vi_vn"), adapter("ANE_AND_KeplowSMS"), proceed()});
  for (const auto& [key, region] : std::vector<std::pair<std::string, const char*>>{
           {"and_id_id_apk", "id_id"}, {"ios_vi_vn_1", "vi_vn"}, {"ios_vi_vn_2", "vi_vn"}, {"ios_vi_vn_3", "vi_vn"}})
    row(key, "overseas", {facebook(region), proceed()});
  row("and_zh_tw_apk", "overseas", {facebook("zh_tw", true)});
  return rows;
}

}  // namespace

const std::vector<EditionRow>& editionTable() {
  static const std::vector<EditionRow> rows = build();
  return rows;
}

const EditionRow& defaultEditionRow() {
  static const EditionRow row{"", "default", {proceed()}};
  return row;
}

const EditionRow& editionRow(std::string_view key) {
  const auto& rows = editionTable();
  auto it = std::find_if(rows.begin(), rows.end(), [key](const EditionRow& r) { return r.key == key; });
  return it == rows.end() ? defaultEditionRow() : *it;
}

}  // namespace app
