// The development server's store receipt notices (a client's form): Base64 receipts and purchase JSON.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/devserver/StoreReceipts.h"

// Sends each input to both receipt paths in three shapes: as the bare body, as the receipt field,
// and as the original field with a goods id. All six calls share one sample, whose only goods
// entry has the id "1" that the third shape names. Whatever the input, an answer must come back
// and end in 0, 1 or 2.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  const std::string text(fuzz::textOf(data, size));
  auto goods = rt::Array::create();
  goods->push(rt::Value(rt::Object::create({{"goodsId", "1"}, {"gameMoney", 60}})));
  auto shop = rt::Object::create({{"goods", rt::Value(goods)}});
  rt::Value sample(rt::Object::create({{"shop", rt::Value(shop)}, {"player", rt::Value(rt::Object::create())}}));
  for (const char* head : {"POST /pay/appstore.php HTTP/1.1", "POST /pay/googleplay.php HTTP/1.1"}) {
    for (const std::string& body : {text, "receipt=" + text, "original=" + text + "&goodsid=1"}) {
      auto answer = devserver::answerStoreReceipts(sample, head, body);
      if (!answer) std::abort();
      const char last = answer->back();
      if (last != '0' && last != '1' && last != '2') std::abort();
    }
  }
  return 0;
}
