#pragma once
// The installed configuration: config/config.xml and config/config_platform.amf copied into the settings,
// the channel and package ids, the rotating loading hints, and, once the tables are built, the client
// variables for error reports, web addresses and the word filter. Every function here is a plain
// transformation of its inputs; the start-up (MainFrame) reads the files and calls them in order.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Status.h"
#include "engine/value/Object.h"
#include "engine/value/Value.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/model/system_root.h"

namespace model {
class InfoModel;
class ReadModel;
}  // namespace model

namespace frame {
class ErrorManage;
}

namespace app {

// The built-in web endpoints, used where the tables name none: fixed paths on the installation's web host.
inline constexpr std::string_view kReportPath = "/client/log/";
using model::progression::kClientLogPath;
using model::progression::kOfferWallPath;
inline constexpr std::string_view kGoodsPath = model::progression::kGoodsListPath;
inline constexpr std::string_view kReportField = "message";

// A built-in endpoint: `path` on `webHost` (scheme and authority, a trailing "/" allowed). Empty when the host
// is not a web address, so that nothing is sent to a made-up one.
std::string builtInEndpoint(std::string_view webHost, std::string_view path);

// Copies config/config.xml (the document as XMLToObject reads it) into the settings and sets the built-in
// texts' language. InvalidArgument when the document has no root element "data".
rt::Status applyConfigXml(model::SystemModel& sys, const rt::Value& document);

// Applies the row of config/config_platform.amf whose name is the edition key; platformID is 9 when none
// matches.
void applyPlatformConfig(model::SystemModel& sys, const rt::Value& config);

// An edition key that may name a folder: [a-z0-9_]+.
bool validEditionKey(std::string_view key);

// The hint texts of hint.amf (data.item[].str), in stored order.
std::vector<std::string> hintsFrom(const rt::Value& config);

// Whether "pushBugList" names the edition key: the key occurs anywhere in the list, so a key inside a
// longer listed key matches too, and an empty key always matches.
bool pushBugListNames(std::string_view list, std::string_view key);

// The client information attached to every error report.
std::shared_ptr<rt::Object> clientInfo(const model::InfoModel& info, const model::SystemModel& sys);

// Installs the built-in report endpoint on `webHost` (none without a host) and switches reporting by the stored
// pushBug (before the tables).
void startErrorReports(frame::ErrorManage& errors, const model::SystemModel& sys, const rt::Function& info,
                       std::string_view webHost);
// The client variables of the built tables, in order: pushBug, pushBugUrl, reporting switch, noticeUrl,
// guideUrl, goodsUrl (an empty goods-list address then becomes the built-in one on `webHost`).
void applyClientVars(model::SystemModel& sys, const model::ReadModel& read, frame::ErrorManage& errors,
                     const rt::Function& info, std::string_view webHost);
// The text of a client variable, or none without the row.
std::optional<std::string> clientVar(const model::ReadModel& read, std::string_view name);

}  // namespace app
