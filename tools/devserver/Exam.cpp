// The development server's imperial exam. The sample's "exam" holds the previous exam's ranking, the day's
// progress (kind, way, right answers, seconds, tries used), the attempt in progress, the question ids an
// attempt is given, the ranking award and the award of one right answer. Answers are graded against the
// content's question bank; the server keeps the progress, the attempt, the claim, the ingots spent and the awards paid.

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/net/arena.h"
#include "game/net/card.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

// Written to miResult when a request is refused; the handler then returns before it opens an
// attempt, charges or pays.
constexpr uint32_t kNoTryLeft = 0x80002750, kNoAttempt = 0x80002751, kAlreadyClaimed = 0x80002752,
                   kNotRanked = 0x80002753, kNotEnoughIngots = 0x80002754;
// Tries are counted for each way apart: one free, two paid. The fee and the bought answers are
// charged together when the attempt is settled: a paid attempt with three bought answers costs 100
// + 3 * 5 = 115 ingots, a free one 15.
constexpr int64_t kFreeTries = 1, kPaidTries = 2, kFee = 100, kSurePrice = 5;

int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Gives the stored object itself, so what a handler sets on it is there for the next request. A
// sample without an "exam" gets an empty one; the result is null when the sample's root is no
// object.
rt::Object* examOf(DevServer& server) {
  rt::Object* root = server.sample().asObject();
  if (!root) return nullptr;
  if (!root->get("exam").asObject()) root->set("exam", rt::Value(rt::Object::create()));
  return root->get("exam").asObject();
}

// Puts an empty object in place of a missing or non-object value, so the reference can be used at
// once. Even a plain read of the progress may therefore add the key.
rt::Object& objectIn(rt::Object& o, std::string_view key) {
  if (!o.get(key).asObject()) o.set(std::string(key), rt::Value(rt::Object::create()));
  return *o.get(key).asObject();
}

int64_t number(const rt::Object& o, std::string_view key) { return wholeNumber(o.get(key)); }

// Fills the record from the stored progress first; an open attempt then overrides kind, way and
// time, while the right answers and the tries used stay those of the progress.
std::shared_ptr<net::Stru_PLAYER_IMPERIAL_EXAM_CL_DATA_EX> progressOf(rt::Object& exam) {
  auto d = std::make_shared<net::Stru_PLAYER_IMPERIAL_EXAM_CL_DATA_EX>();
  const rt::Object& p = objectIn(exam, "progress");
  d->miLibID = static_cast<uint8_t>(number(p, "miLibID"));
  d->miExamType = static_cast<uint8_t>(number(p, "miExamType"));
  d->miResult = static_cast<uint8_t>(number(p, "miResult"));
  d->miTime = static_cast<uint32_t>(number(p, "miTime"));
  d->miFreeNum = static_cast<uint8_t>(number(p, "miFreeNum"));
  d->miMoneyNum = static_cast<uint8_t>(number(p, "miMoneyNum"));
  // An attempt in progress: its kind and way, the seconds since it began and its question ids.
  if (const rt::Object* attempt = exam.get("attempt").asObject()) {
    d->miLibID = static_cast<uint8_t>(number(*attempt, "kind"));
    d->miExamType = static_cast<uint8_t>(number(*attempt, "way"));
    // If the clock was set back the difference is negative and would wrap to a huge unsigned
    // number, hence the floor of 0.
    d->miTime = static_cast<uint32_t>(std::max<int64_t>(0, nowSeconds() - number(*attempt, "startedAt")));
    if (const rt::Array* ids = attempt->get("ids").asArray())
      for (size_t i = 0; i < ids->size(); ++i) d->miAnswerIDList->push_back(ids->get(i).toUint32());
    // The count travels in one byte, so it matches the list up to 255 ids.
    d->miAnswerIDCount = static_cast<uint8_t>(d->miAnswerIDList->size());
  }
  return d;
}

// Opens an attempt or resumes the open one. A resumed attempt keeps its own way and kind, whatever
// the request says, and skips the try limit. The try is counted in settle, not here.
void start(rt::Object& exam, const net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RQ& rq,
           net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS& rs) {
  rt::Object& progress = objectIn(exam, "progress");
  const bool paid = rq.miWay == 1;
  if (!exam.get("attempt").asObject()) {
    // With miFreeNum at 0 a free attempt opens and at 1 it is refused; a paid one opens at 0 and 1
    // and is refused at 2.
    if (paid ? number(progress, "miMoneyNum") >= kPaidTries : number(progress, "miFreeNum") >= kFreeTries) {
      rs.miResult = kNoTryLeft;
      return;
    }
    auto attempt = rt::Object::create();
    attempt->set("way", static_cast<double>(rq.miWay));
    attempt->set("kind", static_cast<double>(rq.miAnswerType));
    attempt->set("startedAt", static_cast<double>(nowSeconds()));
    // The attempt gets its own array of ids, because settle matches answers to questions by
    // position and needs the list exactly as it was handed out.
    auto ids = rt::Array::create();
    if (const rt::Array* bank = exam.get("questions").asArray())
      for (size_t i = 0; i < bank->size(); ++i) ids->push(bank->get(i));
    attempt->set("ids", rt::Value(ids));
    exam.set("attempt", rt::Value(attempt));
  }
  // A resumed attempt is handed its questions again.
  const rt::Array* ids = exam.get("attempt").asObject()->get("ids").asArray();
  for (size_t i = 0; ids && i < ids->size(); ++i) rs.miTitleIDList->push_back(ids->get(i).toUint32());
  rs.miCount = static_cast<uint8_t>(rs.miTitleIDList->size());
}

// Grades first, then checks the ingots, and stores the result after that. A player who cannot pay
// keeps the attempt open with its progress unchanged, and can send his answers again.
void settle(DevServer& server, rt::Object& exam, const net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RQ& rq,
            net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS& rs) {
  rt::Object* attempt = exam.get("attempt").asObject();
  if (!attempt) {
    rs.miResult = kNoAttempt;
    return;
  }
  // The way comes from the attempt, not from this request, so the fee and the counter fit the
  // limit that start checked.
  const bool paid = number(*attempt, "way") == 1;
  const rt::Array* ids = attempt->get("ids").asArray();
  const auto& answers = *rq.miQuestion;
  int64_t rights = 0, sure = 0;
  // Answers come in pairs: the chosen answer at 2q, the bought mark at 2q + 1. Grading stops at
  // the end of the shorter list, so six values grade three questions even if five were given.
  for (size_t q = 0; ids && q < ids->size() && 2 * q + 1 < answers.size(); ++q) {
    const rt::Value row = tableRow(at(server.tables(), "kejutiku"), "question_id", ids->get(q).toNumber());
    const bool bought = answers[2 * q + 1] == 1;
    if (bought) ++sure;
    // A bought answer counts as right whatever was chosen, even without a row in the question
    // bank; any other needs its row and the matching answer.
    if (bought || (!row.isNullish() && at(row, "answer_right").toUint32() == answers[2 * q])) ++rights;
  }
  rt::Object* player = at(server.sample(), "player").asObject();
  const int64_t cost = (paid ? kFee : 0) + sure * kSurePrice;
  if (player) {
    const int64_t ingots = wholeNumber(player->get("miMoney"));
    if (ingots < cost) {
      rs.miResult = kNotEnoughIngots;
      return;
    }
    player->set("miMoney", static_cast<double>(ingots - cost));
  }
  rt::Object& progress = objectIn(exam, "progress");
  progress.set("miResult", static_cast<double>(rights));
  // At least one second is stored, so an exam finished within the second it began does not show a
  // time of 0.
  progress.set("miTime", static_cast<double>(std::max<int64_t>(1, nowSeconds() - number(*attempt, "startedAt"))));
  progress.set("miLibID", static_cast<double>(number(*attempt, "kind")));
  progress.set("miExamType", static_cast<double>(paid ? 1 : 0));
  const char* used = paid ? "miMoneyNum" : "miFreeNum";
  progress.set(used, static_cast<double>(number(progress, used) + 1));
  // From here on start opens a new attempt and settle refuses. This follows the last use of the
  // attempt pointer, as the object may be gone once its key is overwritten.
  exam.set("attempt", rt::Value());
  // Each value of the award is paid once per right answer, bought ones included: seven right
  // answers pay it sevenfold.
  rs.moAward = payAward(server, exam.get("rightAward"), rights);
}

}  // namespace

void answerExam(DevServer& server) {
  server.answer<net::CS_PACK_PLAYER_IMPERIAL_EXAM_RANK_RQ, net::SC_PACK_PLAYER_IMPERIAL_EXAM_RANK_RS>([&server](const auto&, auto& rs) {
    rt::Object* exam = examOf(server);
    if (!exam) return;
    if (const rt::Array* ranking = exam->get("ranking").asArray())
      rs.moImperialExamList = recordsOf<net::Stru_IMPERIAL_EXAM_INFO>(*ranking);
    rs.miCount = static_cast<uint8_t>(rs.moImperialExamList->size());
  });

  server.answer<net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_RQ, net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_RS>([&server](const auto&, auto& rs) {
    if (rt::Object* exam = examOf(server)) rs.moData = progressOf(*exam);
  });

  server.answer<net::CS_PACK_PLAYER_IMPERIAL_EXAM_BEGIN_ANSWER_QUIT_RQ, net::SC_PACK_PLAYER_IMPERIAL_EXAM_BEGIN_ANSWER_QUIT_RS>(
      [&server](const auto&, auto&) {
        // Quitting drops the attempt but leaves the progress alone: no try is used and nothing is
        // charged, since settle does both.
        if (rt::Object* exam = examOf(server)) exam->set("attempt", rt::Value());
      });

  server.answer<net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RQ, net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS>(
      [&server](const auto& rq, auto& rs) {
        rt::Object* exam = examOf(server);
        if (!exam) return;
        // One request serves both steps: a count of 0 asks for the questions, any other count
        // brings the answers.
        if (rq.miCount == 0) start(*exam, rq, rs);
        else settle(server, *exam, rq, rs);
      });

  server.answer<net::CS_PACK_PLAYER_AWARD_IMPERIAL_EXAM_RQ, net::SC_PACK_PLAYER_AWARD_IMPERIAL_EXAM_RS>([&server](const auto&, auto& rs) {
    rt::Object* exam = examOf(server);
    if (!exam) return;
    rt::Array* ranking = exam->get("ranking").asArray();
    rt::Object* own = nullptr;
    for (size_t i = 0; ranking && i < ranking->size(); ++i)
      if (rt::Object* row = ranking->get(i).asObject(); row && row->get("miUserID").toUint32() == server.user()) own = row;
    if (!own) {
      rs.miResult = kNotRanked;
      return;
    }
    if (number(*own, "mbIsAwarded") != 0) {
      rs.miResult = kAlreadyClaimed;
      return;
    }
    // The mark goes on the stored ranking row, where the check above finds it at the next claim.
    own->set("mbIsAwarded", 1);
    // What the award window shows is what the player keeps.
    rs.moAward = payAward(server, exam->get("rankAward"));
  });
}

}  // namespace devserver
