#include "engine/media/internal/SdlAudioDevice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/media/AudioDevice.h"
#include "engine/media/AudioMixer.h"

// SDL's and the sound libraries' caches stay until exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libasound.so\nleak:libpulse\nleak:libSDL2\n"; }

namespace rt::internal {
namespace {

TEST(SdlAudioDeviceTest, TheCardListNamesACardByItsNumber) {
  struct Case {
    const char* cards;
    bool listed;
  } cases[] = {{"", false},
               {"--- no soundcards ---\n", false},
               {" 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n                      HDA Intel PCH at 0xf7f10000\n", true},
               {"10 [USB            ]: USB-Audio - USB Device\n", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cards);
    EXPECT_EQ(soundCardListed(c.cards), c.listed);
  }
}

// Whatever the machine has, opening the output writes nothing onto stderr: a machine without a card or a
// sound server gets a refusal to report, not the sound libraries' own lines.
TEST(SdlAudioDeviceTest, OpeningWritesNothingOntoStderr) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("sdl-audio-" + std::to_string(::getpid()));
  std::fflush(stderr);
  const int saved = ::dup(2);
  ASSERT_GE(saved, 0);
  FILE* capture = std::fopen(file.c_str(), "w");
  ASSERT_NE(capture, nullptr);
  ::dup2(::fileno(capture), 2);
  std::string outcome;
  {
    AudioMixer mixer;
    auto device = makeSdlAudioDevice();
    const Status status = device->open(mixer);
    outcome = status.ok() ? "open" : status.message();
  }
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  std::fclose(capture);
  std::printf("audio device: %s\n", outcome.c_str());
  std::ifstream in(file);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  EXPECT_EQ(written, "");
}

}  // namespace
}  // namespace rt::internal
