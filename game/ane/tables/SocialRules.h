#pragma once
// Rules of the Facebook and sharing adapters that need no SDK: the share SDK's response codes and the
// alerts they show, the one-key share's status, the iOS share targets and the saved account a Facebook
// profile makes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include "game/model/rules/LoginRules.h"

namespace ane::tables {

inline constexpr std::string_view kShareFinished = "UMSocialSDKdidFinishShareWithResult";

struct ShareAnswer {
  enum class Kind { Success, Alert, Nothing };
  Kind kind = Kind::Nothing;
  std::string title;  // of the alert
  std::string text;
};
ShareAnswer umShareAnswer(int64_t responseCode);
// "UMSResponseCode" of the outcome's JSON text; none when the text is no object or has no number there.
std::optional<int64_t> umResponseCode(std::string_view level);

enum class AndShareResult { Success, Cancelled, Failed };
AndShareResult andShareResult(int64_t status);

// The iOS share targets: each name followed by a comma, the last one too.
std::string umTargets();

struct FacebookAccount {
  std::string userName;
  std::string password;
  std::string playerName;
  std::string type;
};
inline constexpr std::string_view kFacebookType = ::model::rules::login::kKeyFacebook;
// The saved account of a Facebook profile: "facebook_" + id, the player's Facebook name and the login
// type. The proof is the session's access token; the id, which anyone can look up, stands in only when the
// extension gave no token.
FacebookAccount facebookAccount(std::string_view id, std::string_view name, std::string_view accessToken);

}  // namespace ane::tables
