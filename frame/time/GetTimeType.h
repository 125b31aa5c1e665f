#pragma once

namespace frame {

// The clock sources of g::time().getTime().
struct GetTimeType {
  static constexpr const char* SYSTEM = "System";
  static constexpr const char* MUROFRAME = "Frame";
  static constexpr const char* SERVER = "Server";
};

}  // namespace frame
