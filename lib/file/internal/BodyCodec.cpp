/*
 * Turns body bytes into their stored form and back through the engine's codecs, or copies them
 * when the code names no algorithm. What uncompressBody returns is charged to one shared budget,
 * which a DecodeBudget object opens for its lifetime. With none open nothing is summed up, and
 * each call is bounded on its own.
 */
#include "lib/file/internal/BodyCodec.h"

#include <optional>
#include <string>

#include "engine/codec/Compression.h"
#include "lib/file/GFileError.h"

namespace lib::internal {
namespace {

std::optional<rt::CompressionAlgorithm> algorithmOf(uint32_t code) {
  switch (code) {
    case 1: return rt::CompressionAlgorithm::Zlib;
    case 2: return rt::CompressionAlgorithm::Deflate;
    case 3: return rt::CompressionAlgorithm::Lzma;
    default: return std::nullopt;
  }
}

std::shared_ptr<CustomByteArray> wrap(std::vector<uint8_t> bytes) {
  auto out = CustomByteArray::create();
  out->assign(std::move(bytes), 0);
  return out;
}

struct BudgetState {
  bool open = false;
  size_t spent = 0;
};

BudgetState& budget() {
  static BudgetState state;
  return state;
}

}  // namespace

// outermost_ is settled before the budget opens, so of several nested objects only the first
// resets the sum here and closes the budget in its destructor.
DecodeBudget::DecodeBudget() : outermost_(!budget().open) {
  if (outermost_) budget() = {true, 0};
}

DecodeBudget::~DecodeBudget() {
  if (outermost_) budget() = {};
}

size_t DecodeBudget::left() {
  const BudgetState& s = budget();
  return s.open ? kMaxReadDecoded - s.spent : kMaxBodySize;
}

void DecodeBudget::spend(size_t bytes) {
  BudgetState& s = budget();
  if (!s.open) return;
  // spent never exceeds the limit, so this subtraction cannot wrap, as adding a huge `bytes` to
  // spent could.
  if (bytes > kMaxReadDecoded - s.spent)
    throw GFileError("one read decodes past " + std::to_string(kMaxReadDecoded) + " bytes");
  s.spent += bytes;
}

std::shared_ptr<CustomByteArray> compressBody(uint32_t code, std::span<const uint8_t> data) {
  auto algorithm = algorithmOf(code);
  if (!algorithm) return wrap(std::vector<uint8_t>(data.begin(), data.end()));
  auto result = rt::compress(*algorithm, data);
  if (!result.ok()) throw GFileError(std::string(result.status().message()));
  return wrap(std::move(result).value());
}

std::shared_ptr<CustomByteArray> uncompressBody(uint32_t code, std::span<const uint8_t> data, size_t maxSize,
                                                size_t expectedSize) {
  auto algorithm = algorithmOf(code);
  // Nothing stored is nothing to decode: no codec's stream is empty, but an empty body is.
  if (!algorithm || data.empty()) {
    if (data.size() > maxSize) throw GFileError("body of " + std::to_string(data.size()) + " bytes past its bound");
    DecodeBudget::spend(data.size());
    return wrap(std::vector<uint8_t>(data.begin(), data.end()));
  }
  // The codec itself gets the tighter bound: with 200 MB already spent, a maxSize of 256 MB
  // becomes 56 MB.
  const size_t left = DecodeBudget::left();
  if (left < maxSize) maxSize = left;
  auto result = rt::uncompress(*algorithm, data, maxSize, expectedSize);
  if (!result.ok()) throw GFileError(std::string(result.status().message()));
  // Charges the real decoded size; expectedSize is only a hint.
  DecodeBudget::spend(result.value().size());
  return wrap(std::move(result).value());
}

}  // namespace lib::internal
