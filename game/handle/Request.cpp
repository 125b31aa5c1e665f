#include "game/handle/Request.h"

#include "game/app/AllData.h"

namespace handle {

void showFault(const RequestFault& fault) {
  switch (fault.why) {
    case RequestFailure::Refused: app::AllData::getInstance().socketError(fault.result); return;
    case RequestFailure::WrongId: app::AllData::getInstance().socketIdError(); return;
    case RequestFailure::ShortBody:
    case RequestFailure::NoReply: return;
  }
}

}  // namespace handle
