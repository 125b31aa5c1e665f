/*
 * Both public encoders pass two callbacks to one shared routine: the first sets up the codec
 * context before it is opened, the second fills frame after frame until it returns false. Packets
 * go from the encoder through the muxer into a growable byte vector, which is returned. FFmpeg
 * failures passed to check() become exceptions. Timestamps start in the encoder's time base, one
 * sample for audio and one frame for video, and are converted to the stream's before writing.
 */
#include "tests/engine/media/MediaFixtures.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace rt::testing {
namespace {

// A seekable in-memory output, so muxers that patch their header at the end (mp3's gapless header,
// flv's duration) can do so.
struct MemoryOutput {
  std::vector<uint8_t> bytes;
  int64_t position = 0;

  // FFmpeg 5 declares the buffer non-const.
  static int write(void* opaque, uint8_t* data, int size) {
    auto* self = static_cast<MemoryOutput*>(opaque);
    // Writes overwrite in place and grow the vector only past its end: 4 bytes at position 10 of a
    // 12-byte vector replace 2 bytes and add 2.
    const auto end = static_cast<size_t>(self->position) + static_cast<size_t>(size);
    if (self->bytes.size() < end) self->bytes.resize(end);
    std::memcpy(self->bytes.data() + self->position, data, static_cast<size_t>(size));
    self->position = static_cast<int64_t>(end);
    return size;
  }
  static int64_t seek(void* opaque, int64_t offset, int whence) {
    auto* self = static_cast<MemoryOutput*>(opaque);
    // AVSEEK_SIZE asks for the total size and must not move the position.
    if (whence == AVSEEK_SIZE) return static_cast<int64_t>(self->bytes.size());
    // AVSEEK_FORCE is a flag that may be combined with whence; left in, it would make the
    // comparisons below fail.
    whence &= ~AVSEEK_FORCE;
    if (whence == SEEK_SET) self->position = offset;
    else if (whence == SEEK_CUR) self->position += offset;
    else if (whence == SEEK_END) self->position = static_cast<int64_t>(self->bytes.size()) + offset;
    else return -1;
    return self->position;
  }
};

void check(int result, const char* what) {
  if (result < 0) {
    char text[256];
    av_strerror(result, text, sizeof(text));
    throw std::runtime_error(std::string(what) + ": " + text);
  }
}

// Encodes frames through `codec` into the container `format`; `fill` fills frame `index` and returns false
// when there are no more.
template <typename Configure, typename Fill>
std::vector<uint8_t> encode(const char* format, AVCodecID codecId, Configure configure, Fill fill) {
  MemoryOutput output;
  AVFormatContext* container = nullptr;
  check(avformat_alloc_output_context2(&container, nullptr, format, nullptr), "output context");
  const AVCodec* codec = avcodec_find_encoder(codecId);
  if (!codec) throw std::runtime_error("no encoder");
  AVCodecContext* encoder = avcodec_alloc_context3(codec);
  configure(*encoder);
  // Must be set before the encoder is opened. Such containers keep the codec's headers once, in
  // the file header, instead of in the packets.
  if (container->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  check(avcodec_open2(encoder, codec, nullptr), "open encoder");
  AVStream* stream = avformat_new_stream(container, nullptr);
  // Copied after opening, because opening fills in values such as the extradata that the muxer
  // needs.
  check(avcodec_parameters_from_context(stream->codecpar, encoder), "parameters");
  // Only a request: avformat_write_header may choose another time base, which is why each packet
  // is rescaled. FLV counts milliseconds, so frame 3 at 10 frames per second becomes 300.
  stream->time_base = encoder->time_base;

  constexpr int kBufferSize = 4096;
  auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
  AVIOContext* io = avio_alloc_context(buffer, kBufferSize, 1, &output, nullptr, &MemoryOutput::write,
                                       &MemoryOutput::seek);
  io->seekable = AVIO_SEEKABLE_NORMAL;
  container->pb = io;
  check(avformat_write_header(container, nullptr), "header");

  AVFrame* frame = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  // One frame sent may yield no packet or several, so this takes whatever is ready and stops when
  // the encoder has nothing to give.
  auto drain = [&] {
    while (avcodec_receive_packet(encoder, packet) == 0) {
      av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
      packet->stream_index = stream->index;
      // The muxer takes over the packet's reference and leaves it blank, so the same packet can be
      // used for the next receive.
      check(av_interleaved_write_frame(container, packet), "write");
    }
  };
  for (int index = 0;; ++index) {
    // Drops the previous frame's buffers, so fill allocates new ones; the encoder may still hold
    // references to the old.
    av_frame_unref(frame);
    if (!fill(*encoder, *frame, index)) break;
    check(avcodec_send_frame(encoder, frame), "send frame");
    drain();
  }
  // A null frame tells the encoder that the input is over; the drain that follows collects the
  // packets it held back.
  check(avcodec_send_frame(encoder, nullptr), "flush");
  drain();
  // Needs the output still in place, since the muxer may seek back here to patch its header.
  check(av_write_trailer(container), "trailer");

  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&encoder);
  avio_flush(io);
  // Freed through io rather than the local pointer, because libavformat may have replaced the
  // buffer.
  av_freep(&io->buffer);
  avio_context_free(&io);
  avformat_free_context(container);
  return output.bytes;
}

}  // namespace

std::vector<uint8_t> encodeMp3(const Tone& tone) {
  const int64_t total = std::llround(tone.durationMs * tone.sampleRate / 1000.0);
  return encode(
      "mp3", AV_CODEC_ID_MP3,
      [&](AVCodecContext& c) {
        c.sample_fmt = AV_SAMPLE_FMT_FLTP;
        c.sample_rate = tone.sampleRate;
        av_channel_layout_default(&c.ch_layout, tone.channels);
        c.bit_rate = 64000;
        c.time_base = AVRational{1, tone.sampleRate};
      },
      [&](AVCodecContext& c, AVFrame& frame, int index) {
        // frame_size is known once the encoder is open. The default tone has 44100 samples; at
        // 1152 per frame, 38 full frames take 43776 and the last holds 324. Counting the phase
        // from `first` keeps the sine unbroken across frames.
        const int64_t first = static_cast<int64_t>(index) * c.frame_size;
        if (first >= total) return false;
        frame.nb_samples = static_cast<int>(std::min<int64_t>(c.frame_size, total - first));
        frame.format = c.sample_fmt;
        frame.sample_rate = c.sample_rate;
        av_channel_layout_copy(&frame.ch_layout, &c.ch_layout);
        check(av_frame_get_buffer(&frame, 0), "audio buffer");
        for (int ch = 0; ch < tone.channels; ++ch) {
          // The sample format is planar, so each channel has a plane of its own.
          auto* out = reinterpret_cast<float*>(frame.data[ch]);
          for (int i = 0; i < frame.nb_samples; ++i)
            out[i] = static_cast<float>(tone.amplitude * std::sin(2 * std::numbers::pi * tone.frequency *
                                                                  static_cast<double>(first + i) / tone.sampleRate));
        }
        frame.pts = first;
        return true;
      });
}

std::vector<uint8_t> encodeFlv(const FlvClip& clip) {
  return encode(
      "flv", AV_CODEC_ID_FLV1,
      [&](AVCodecContext& c) {
        c.width = clip.width;
        c.height = clip.height;
        c.pix_fmt = AV_PIX_FMT_YUV420P;
        c.time_base = AVRational{1, clip.framesPerSecond};
        c.framerate = AVRational{clip.framesPerSecond, 1};
        c.gop_size = 1;  // every frame a key frame: flat colours stay exact
        c.bit_rate = 400000;
        // Equal limits pin the quantiser to a fine step, whatever the bit rate asks for.
        c.qmin = c.qmax = 2;
      },
      [&](AVCodecContext& c, AVFrame& frame, int index) {
        if (index >= static_cast<int>(clip.frames.size())) return false;
        frame.format = c.pix_fmt;
        frame.width = c.width;
        frame.height = c.height;
        check(av_frame_get_buffer(&frame, 0), "video buffer");
        const Rgb rgb = clip.frames[static_cast<size_t>(index)];
        // BT.601 limited range, as the decoder's scaler assumes by default.
        const double y = 16 + 0.257 * rgb.r + 0.504 * rgb.g + 0.098 * rgb.b;
        // Pure red (255, 0, 0) gives y = 81.5, u = 90.3 and v = 239.9, stored as 82, 90 and 240.
        const double u = 128 - 0.148 * rgb.r - 0.291 * rgb.g + 0.439 * rgb.b;
        const double v = 128 + 0.439 * rgb.r - 0.368 * rgb.g - 0.071 * rgb.b;
        // Rows are filled one at a time because linesize may be larger than the width.
        for (int row = 0; row < c.height; ++row)
          std::memset(frame.data[0] + row * frame.linesize[0], static_cast<int>(std::lround(y)), c.width);
        // In 4:2:0 the two colour planes have half the width and height, so clips should have even
        // sizes.
        for (int row = 0; row < c.height / 2; ++row) {
          std::memset(frame.data[1] + row * frame.linesize[1], static_cast<int>(std::lround(u)), c.width / 2);
          std::memset(frame.data[2] + row * frame.linesize[2], static_cast<int>(std::lround(v)), c.width / 2);
        }
        frame.pts = index;
        return true;
      });
}

std::filesystem::path writeTempFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  // The process id keeps test processes running at the same time apart. Within one process,
  // reusing a name replaces the earlier file.
  const auto dir = std::filesystem::temp_directory_path() / ("media_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto path = dir / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace rt::testing
