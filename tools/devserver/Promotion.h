#pragma once
// The development server's activity server, on the notice server's port: the activity list of the
// activities panel and the banners and pages it names. The sample's "promotion.activities" holds the list
// (hd_id, image_link, remark, and what the list leaves out: the "colour" the banner is drawn in, the "page"
// and the "details" it shows). An activity with a page is listed with a link to it on the host the list was
// asked of, whatever its own remark says.
//
//   POST /client/activity/gid/<zone>   the activities as a JSON array
//   GET  /<image_link>                 the banner of a listed activity, a PNG drawn in its colour
//   GET  /<page>                       the page its link ("remark") opens, with the sample's "details"

#include <optional>
#include <string>
#include <string_view>

#include "engine/value/Value.h"

namespace devserver {

class NoticeHttp;

// The reply to a request of the activity server, or nothing for another address.
std::optional<std::string> answerPromotionHttp(const rt::Value& sample, std::string_view head);
void addPromotionHttp(NoticeHttp& http, rt::Value sample);
// A PNG of one colour with a darker band along its foot, for stand-in banners.
std::string bannerPng(uint32_t width, uint32_t height, uint32_t rgb);

}  // namespace devserver
