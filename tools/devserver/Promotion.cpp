// The development server's activities: the activity list and banners over HTTP (Promotion.h) and the claims
// of the share and review rewards (request 91). The sample's "promotion" holds the activities, the share task
// ids the share table names ("shareTasks") and the award of a claim ("award"); a claim is kept in
// "progress.tasks" under the sharing task 999 or the review task 989, as the progress reply reports them at
// the next login.

#include "tools/devserver/Promotion.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/display/text/HtmlText.h"
#include "engine/value/Array.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"
#include "game/net/card.h"
#include "game/net/task.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/NoticeHttp.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

constexpr uint32_t kShareTask = 999, kReviewTask = 989;
// Values of miTaskState: a review must stand at 2 to be claimed, and either task stands at 3 once
// claimed.
constexpr uint32_t kClaimable = 2, kClaimed = 3;
constexpr std::string_view kListPath = "/client/activity/gid/";
constexpr uint32_t kBannerWidth = 600, kBannerHeight = 200;

// The body's length comes from its view, so a PNG with zero bytes in it is sent whole.
std::string reply(std::string_view status, std::string_view type, std::string_view body) {
  return "HTTP/1.1 " + std::string(status) + "\r\nContent-Type: " + std::string(type) + "\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + std::string(body);
}

// The bitwise, reflected CRC-32 that PNG uses. It returns the running value without the final
// inversion, which chunk applies.
uint32_t crc32(std::string_view bytes, uint32_t crc = 0xFFFFFFFFu) {
  for (unsigned char b : bytes) {
    crc ^= b;
    // The subtraction gives a mask of all ones when the low bit is set and zero otherwise, so the
    // polynomial is mixed in without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc;
}

// Appends the highest byte first, as PNG wants its numbers: 600 becomes 00 00 02 58.
void be32(std::string& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((v >> s) & 0xFF);
}

// The length counts the data alone, while the checksum covers the type and the data; that is why
// the two are joined before crc32 runs.
void chunk(std::string& out, std::string_view type, std::string_view data) {
  be32(out, static_cast<uint32_t>(data.size()));
  std::string body(type);
  body += data;
  out += body;
  be32(out, crc32(body) ^ 0xFFFFFFFFu);
}

// Finds the record of task `id` under "progress.tasks". With `make`, a missing one is added in
// state 1, which counts as unclaimed; without a tasks array the result is null even then. The row
// is pushed before its raw pointer is returned, so the array holds it once the local handle is
// gone.
rt::Object* taskOf(rt::Value& sample, uint32_t id, bool make) {
  rt::Object* progress = at(sample, "progress").asObject();
  rt::Array* tasks = progress ? progress->get("tasks").asArray() : nullptr;
  if (!tasks) return nullptr;
  for (size_t i = 0; i < tasks->size(); ++i)
    if (rt::Object* t = tasks->get(i).asObject(); t && t->get("miTaskID").toUint32() == id) return t;
  if (!make) return nullptr;
  auto row = rt::Object::create();
  row->set("miTaskID", id);
  row->set("miTaskState", 1);
  row->set("miTaskCompleteCount", 0);
  tasks->push(rt::Value(row));
  return row.get();
}

bool isShareTask(const rt::Value& sample, uint32_t id) {
  const rt::Array& ids = arrayAt(at(sample, "promotion"), "shareTasks");
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids.get(i).toUint32() == id) return true;
  return false;
}

// Reads the colour as hexadecimal with or without a leading '#': "#3366CC" gives 0x3366CC. Empty
// text, or text with a character left over such as "red", gives the default brown.
uint32_t colourOf(const rt::Value& activity) {
  std::string text = at(activity, "colour").toString();
  if (!text.empty() && text.front() == '#') text.erase(0, 1);
  char* end = nullptr;
  const unsigned long v = std::strtoul(text.c_str(), &end, 16);
  if (!text.empty() && end && *end == '\0') return static_cast<uint32_t>(v & 0xFFFFFF);
  return 0x8A5A2A;
}

}  // namespace

// Builds the picture uncompressed, so no compression library is needed. The rows are laid out in
// `raw`, wrapped as a zlib stream in `z`, and that stream becomes the single IDAT chunk. A 600 by
// 200 banner has 200 * (1 + 1800) = 360200 raw bytes.
std::string bannerPng(uint32_t width, uint32_t height, uint32_t rgb) {
  std::string raw;
  raw.reserve(static_cast<size_t>(height) * (1 + width * 3));
  // The foot is a fifth of the height: at 200 rows, rows 160 to 199 are dark. Below 5 rows the
  // division gives 0 and there is no band.
  const uint32_t band = height - height / 5;
  for (uint32_t y = 0; y < height; ++y) {
    // PNG puts a filter byte before each row; 0 means the pixels are stored as they are.
    raw += '\0';
    // Halves the three channels at once. The mask drops the bit that slides into the next channel:
    // 0x8A5B2A shifts to 0x452D95 and is masked to 0x452D15.
    const uint32_t c = y < band ? rgb : ((rgb >> 1) & 0x7F7F7F);
    for (uint32_t x = 0; x < width; ++x) {
      raw += static_cast<char>((c >> 16) & 0xFF);
      raw += static_cast<char>((c >> 8) & 0xFF);
      raw += static_cast<char>(c & 0xFF);
    }
  }
  // zlib of stored blocks, with its Adler-32.
  std::string z = "\x78\x01";
  // A stored block holds at most 65535 bytes, so 360200 bytes take five full blocks and one of
  // 32525. The test for 0 lets an empty picture still get its one final block.
  for (size_t at = 0; at < raw.size() || at == 0;) {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    const bool last = at + n >= raw.size();
    z += static_cast<char>(last ? 1 : 0);
    z += static_cast<char>(n & 0xFF);
    z += static_cast<char>((n >> 8) & 0xFF);
    // The length is followed by its complement, both low byte first: 32525 is written 0D 7F F2 80.
    z += static_cast<char>(~n & 0xFF);
    z += static_cast<char>((~n >> 8) & 0xFF);
    z.append(raw, at, n);
    at += n;
    if (last) break;
  }
  // Adler-32 runs over the raw rows, not over the block headers, and is written high byte first,
  // unlike the block lengths.
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  be32(z, (b << 16) | a);
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  be32(header, width);
  be32(header, height);
  // Eight bits a channel, RGB, no interlace. The explicit count of 5 is needed because a plain C
  // string would end at the first zero byte.
  header += std::string("\x08\x02\x00\x00\x00", 5);
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", z);
  chunk(png, "IEND", "");
  return png;
}

// The host a request names in its Host header ("127.0.0.1:3080"), or "".
std::string hostOf(std::string_view head) {
  // Starts at the first line break, so the request line is skipped. The blank line that ends the
  // head leaves fewer than five characters and stops the search.
  for (size_t line = head.find("\r\n"); line != std::string_view::npos; line = head.find("\r\n", line + 2)) {
    const std::string_view rest = head.substr(line + 2);
    if (rest.size() < 5) break;
    std::string name(rest.substr(0, 5));
    // Header names are case-insensitive, so "Host:" and "HOST:" must both match.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name != "host:") continue;
    // On a last line without a break, find gives npos and the count stays huge, so substr takes
    // all that is left.
    std::string_view value = rest.substr(5, rest.find("\r\n") - 5);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    // Only a plain host and port: nothing else may reach the address the client opens.
    for (char c : value)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != ':' && c != '-' && c != '[' && c != ']') return {};
    return std::string(value);
  }
  return {};
}

// An empty result passes the request on to the next answerer and at last to NoticeHttp::answer, so
// it must be given for an address that is not an activity's.
std::optional<std::string> answerPromotionHttp(const rt::Value& sample, std::string_view head) {
  const size_t start = head.find(' ');
  const size_t end = start == std::string_view::npos ? start : head.find(' ', start + 1);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view method = head.substr(0, start);
  const std::string_view target = head.substr(start + 1, end - start - 1);
  // The query is cut off before comparing: "/a.png?v=2" is matched as "/a.png".
  const std::string_view path = target.substr(0, target.find('?'));
  const rt::Array& activities = arrayAt(at(sample, "promotion"), "activities");
  if (method == "POST" && path.rfind(kListPath, 0) == 0) {
    auto list = rt::Array::create();
    for (size_t i = 0; i < activities.size(); ++i) {
      const rt::Object* a = activities.get(i).asObject();
      if (!a) continue;
      auto row = rt::Object::create();
      for (const char* key : {"hd_id", "image_link", "remark"}) row->set(key, a->get(key));
      // An activity's page stands on this server: its link names the host the list was asked of, which is
      // the web host of the installation that asked.
      const std::string page = a->get("page").isString() ? a->get("page").toString() : std::string();
      if (const std::string host = hostOf(head); !page.empty() && !host.empty())
        row->set("remark", "http://" + host + "/" + page);
      list->push(rt::Value(row));
    }
    auto text = rt::jsonStringify(rt::Value(list));
    return reply("200 OK", "application/json; charset=utf-8", text.ok() ? text.value() : "[]");
  }
  if (method != "GET") return std::nullopt;
  for (size_t i = 0; i < activities.size(); ++i) {
    const rt::Value a = activities.get(i);
    const std::string link = at(a, "image_link").toString();
    // Activities are tried in list order and the first match answers, so a link shared by two
    // shows the first one's colour.
    if (!link.empty() && path == "/" + link)
      return reply("200 OK", "image/png", bannerPng(kBannerWidth, kBannerHeight, colourOf(a)));
    // The page the activity's link opens: its details, escaped.
    const std::string page = at(a, "page").isString() ? at(a, "page").toString() : std::string();
    if (!page.empty() && path == "/" + page)
      return reply("200 OK", "text/html; charset=utf-8",
                   "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + rt::HtmlText::escape(at(a, "hd_id").toString()) +
                       "</title></head><body><p>" + rt::HtmlText::escape(at(a, "details").toString()) + "</p></body></html>");
  }
  return std::nullopt;
}

void addPromotionHttp(NoticeHttp& http, rt::Value sample) {
  // The lambda keeps its own rt::Value, since it runs long after this call has returned. The
  // request body is not used.
  http.addAnswerer([sample](std::string_view head, std::string_view) { return answerPromotionHttp(sample, head); });
}

void answerPromotion(DevServer& server) {
  DevServer* s = &server;
  server.answer<net::CS_PACK_PLAYER_COMPLETE_TASK_RQ, net::SC_PACK_PLAYER_COMPLETE_TASK_RS>(
      [s](const auto& rq, auto& rs) {
        rt::Value& sample = s->sample();
        auto values = std::make_shared<std::vector<std::shared_ptr<net::Stru_ACTION_PROPERTY_CHG>>>();
        for (uint32_t id : *rq.miCompleteTaskIDList) {
          // A share task of the share table is kept as the sharing task; the review as itself.
          const uint32_t kept = id == kReviewTask ? kReviewTask : isShareTask(sample, id) ? kShareTask : 0;
          // Only the sharing task is made on demand. A review without a record stays null, gets
          // state 0 and is refused.
          rt::Object* task = kept ? taskOf(sample, kept, kept == kShareTask) : nullptr;
          const uint32_t state = task ? task->get("miTaskState").toUint32() : 0;
          // The review only once the server made it claimable; a share once.
          const bool claimable = kept == kReviewTask ? state == kClaimable : kept == kShareTask && state != kClaimed;
          if (!claimable) {
            // One refused id marks the whole reply, but the loop goes on and the other ids can
            // still be paid.
            rs.miResult = kNotClaimable;
            rs.miCompleteFailTaskIDList->push_back(id);
            continue;
          }
          // Marked within the loop, so of two share ids in one request the first is paid and the
          // second, kept under the same task 999, is refused.
          task->set("miTaskState", kClaimed);
          task->set("miTaskCompleteCount", task->get("miTaskCompleteCount").toNumber() + 1);
          const rt::Array& award = arrayAt(at(sample, "promotion"), "award");
          const auto paid = payValues(*s, award);
          values->insert(values->end(), paid->moAwardValueList->begin(), paid->moAwardValueList->end());
        }
        rs.moAward->moAwardValueList = values;
        // The counts are taken after the loop, when both lists have their final size.
        rs.moAward->miAwardValueCount = static_cast<uint32_t>(values->size());
        rs.miCompleteFailTaskCount = static_cast<uint32_t>(rs.miCompleteFailTaskIDList->size());
      });
}

}  // namespace devserver
