/*
 * Renders a short video with cairo and a short tune from sine waves, and encodes both to bytes in
 * memory through FFmpeg. Both entry points check their ranges, open one Encoding, send it frame
 * after frame through a callback that sizes and fills the frame, and take the bytes from finish.
 * Packets go from the encoder through the muxer into a MemoryOutput, which the muxer reaches
 * through write and seek callbacks. The calls must come in the order open, send, finish, and pts
 * must count up in ticks of the encoder's time base. A failure at any step returns a status, and
 * the destructor releases what was made so far.
 */
#include "tools/content/Media.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>

#include "tools/content/StandInArt.h"

namespace content {
namespace {

std::string errorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof(text));
  return text;
}

// A seekable output in memory: the muxers patch their headers at the end (FLV's duration, MP3's gapless
// header).
struct MemoryOutput {
  std::vector<uint8_t> bytes;
  int64_t position = 0;

  static int write(void* opaque, uint8_t* data, int size) {
    auto* self = static_cast<MemoryOutput*>(opaque);
    // After a seek back the write lands inside existing bytes, so the vector grows only when the
    // end passes its size. With 100 bytes held, 8 bytes at position 4 end at 12 and the size stays
    // 100.
    const auto end = static_cast<size_t>(self->position) + static_cast<size_t>(size);
    if (self->bytes.size() < end) self->bytes.resize(end);
    std::memcpy(self->bytes.data() + self->position, data, static_cast<size_t>(size));
    self->position = static_cast<int64_t>(end);
    return size;
  }
  static int64_t seek(void* opaque, int64_t offset, int whence) {
    auto* self = static_cast<MemoryOutput*>(opaque);
    // AVSEEK_SIZE asks for the total size and must not move the position. AVSEEK_FORCE is a flag
    // added to whence, so it is masked off before the comparisons.
    if (whence == AVSEEK_SIZE) return static_cast<int64_t>(self->bytes.size());
    whence &= ~AVSEEK_FORCE;
    if (whence == SEEK_SET) self->position = offset;
    else if (whence == SEEK_CUR) self->position += offset;
    else if (whence == SEEK_END) self->position = static_cast<int64_t>(self->bytes.size()) + offset;
    else return -1;
    return self->position < 0 ? -1 : self->position;
  }
};

// One encoder feeding one muxer; everything is released however the encoding ends.
class Encoding {
 public:
  // Works after an open that stopped halfway, since the FFmpeg calls here accept null and only io_
  // is dereferenced. The buffer is freed through io_->buffer because FFmpeg may have replaced the
  // one passed in. The container does not own a custom pb, so io_ is freed here, while stream_
  // goes with the container.
  ~Encoding() {
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&encoder_);
    if (io_) {
      av_freep(&io_->buffer);
      avio_context_free(&io_);
    }
    avformat_free_context(container_);
  }

  // `configure` sets the encoder's parameters before it opens.
  rt::Status open(const char* format, AVCodecID codecId, const std::function<void(AVCodecContext&)>& configure) {
    int result = avformat_alloc_output_context2(&container_, nullptr, format, nullptr);
    if (result < 0) return rt::internalError("{} output: {}", format, errorText(result));
    const AVCodec* codec = avcodec_find_encoder(codecId);
    if (!codec) return rt::unavailable("no {} encoder in this FFmpeg", avcodec_get_name(codecId));
    encoder_ = avcodec_alloc_context3(codec);
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!encoder_ || !frame_ || !packet_) return rt::internalError("out of memory");
    configure(*encoder_);
    // Takes the encoder's first listed sample format, whatever configure set. Code that fills
    // audio frames must therefore read the format back from the encoder.
    if (codec->type == AVMEDIA_TYPE_AUDIO && codec->sample_fmts) encoder_->sample_fmt = codec->sample_fmts[0];
    // Such containers keep the codec's setup data once in their own header instead of in the
    // packets. The encoder has to know this before it opens.
    if (container_->oformat->flags & AVFMT_GLOBALHEADER) encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    result = avcodec_open2(encoder_, codec, nullptr);
    if (result < 0) return rt::unavailable("{} encoder: {}", codec->name, errorText(result));
    stream_ = avformat_new_stream(container_, nullptr);
    if (!stream_) return rt::internalError("out of memory");
    // Copied after the encoder opens, because opening it settles values such as the setup data and
    // frame size that the muxer needs for its header.
    result = avcodec_parameters_from_context(stream_->codecpar, encoder_);
    if (result < 0) return rt::internalError("stream parameters: {}", errorText(result));
    // Only a wish: writing the header may replace it with the container's own unit, which is why
    // drain rescales each packet.
    stream_->time_base = encoder_->time_base;
    constexpr int kBufferSize = 4096;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    if (!buffer) return rt::internalError("out of memory");
    // The muxer keeps the address of output_, so this object must stay where it is once opened.
    io_ = avio_alloc_context(buffer, kBufferSize, 1, &output_, nullptr, &MemoryOutput::write, &MemoryOutput::seek);
    if (!io_) {
      // Without a context the destructor has no way to reach the buffer, so it is freed here.
      av_free(buffer);
      return rt::internalError("out of memory");
    }
    io_->seekable = AVIO_SEEKABLE_NORMAL;
    container_->pb = io_;
    result = avformat_write_header(container_, nullptr);
    if (result < 0) return rt::internalError("{} header: {}", format, errorText(result));
    return rt::okStatus();
  }

  // Valid only after open has succeeded; frame_size and sample_fmt are settled by then.
  AVCodecContext& encoder() { return *encoder_; }

  // A fresh frame for `fill` to size and fill, then encoded.
  rt::Status send(const std::function<rt::Status(AVFrame&)>& fill) {
    // The encoder may still hold a reference to the previous frame's buffers. Dropping ours and
    // letting `fill` allocate new ones keeps that picture or sound from being overwritten.
    av_frame_unref(frame_);
    RT_RETURN_IF_ERROR(fill(*frame_));
    const int result = avcodec_send_frame(encoder_, frame_);
    if (result < 0) return rt::internalError("encoding: {}", errorText(result));
    return drain();
  }

  // Call once, after the last send. The null frame tells the encoder that no input follows, so it
  // hands out the packets it held back; these must be written before the trailer. The flush moves
  // what is left in the 4096-byte buffer into output_ before its bytes are moved out.
  rt::Result<std::vector<uint8_t>> finish() {
    int result = avcodec_send_frame(encoder_, nullptr);
    if (result < 0) return rt::internalError("flush: {}", errorText(result));
    RT_RETURN_IF_ERROR(drain());
    result = av_write_trailer(container_);
    if (result < 0) return rt::internalError("trailer: {}", errorText(result));
    avio_flush(io_);
    return std::move(output_.bytes);
  }

 private:
  rt::Status drain() {
    // A frame may yield no packet at first and several later, so this keeps taking them as long as
    // the encoder hands them out.
    while (avcodec_receive_packet(encoder_, packet_) == 0) {
      // FLV counts in milliseconds: at 12 frames a second, pts 1 in units of 1/12 becomes 83.
      av_packet_rescale_ts(packet_, encoder_->time_base, stream_->time_base);
      packet_->stream_index = stream_->index;
      // Takes over the packet's data and leaves packet_ blank, ready for the next receive.
      const int result = av_interleaved_write_frame(container_, packet_);
      if (result < 0) return rt::internalError("writing: {}", errorText(result));
    }
    return rt::okStatus();
  }

  MemoryOutput output_;
  AVFormatContext* container_ = nullptr;
  AVCodecContext* encoder_ = nullptr;
  AVStream* stream_ = nullptr;
  AVIOContext* io_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface surfaceOf(int width, int height) {
  return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
}

// Frame `index` of the opening: the scene, drawn once a little larger, drifts in; the emblem fades in over
// the second half.
void drawOpeningFrame(cairo_t* cr, cairo_surface_t* scene, cairo_surface_t* emblem, const VideoShape& shape,
                      int index) {
  // Runs from 0 at the first frame to 1 at the last. A single frame gets 1, the finished picture,
  // and avoids a division by zero.
  const double t = shape.frames > 1 ? static_cast<double>(index) / (shape.frames - 1) : 1;
  const double w = shape.width, h = shape.height;
  const double sceneW = cairo_image_surface_get_width(scene), sceneH = cairo_image_surface_get_height(scene);
  // Falls from 1 to 0.88, fast at first and then slower: 0.91 at t = 0.5. Dividing by it enlarges
  // the scene up to about 1.14 times, so the scene covers the whole canvas at each step and paints
  // over the previous frame.
  const double scale = 1.0 - 0.12 * t * (2 - t);
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, w / sceneW / scale, h / sceneH / scale);
  cairo_set_source_surface(cr, scene, -sceneW / 2, -sceneH / 2);
  cairo_paint(cr);
  cairo_restore(cr);
  // Starts at t = 0.35 and is full at 0.85. Of 36 frames, index 13 is the first to show the
  // emblem, faintly, and index 30 the first to show it in full.
  const double fade = std::clamp((t - 0.35) / 0.5, 0.0, 1.0);
  if (fade > 0) {
    const double ew = cairo_image_surface_get_width(emblem), eh = cairo_image_surface_get_height(emblem);
    cairo_set_source_surface(cr, emblem, (w - ew) / 2, h * 0.3 - eh / 2);
    cairo_paint_with_alpha(cr, fade);
  }
}

// BT.601 limited range, as the decoder's scaler reads it by default; cairo's words are opaque here.
void toYuv(cairo_surface_t* surface, AVFrame& frame) {
  // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  auto rgbAt = [&](int x, int y, double& r, double& g, double& b) {
    const uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
    r = p >> 16 & 0xFF;
    g = p >> 8 & 0xFF;
    b = p & 0xFF;
  };
  auto byte = [](double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      double r, g, b;
      rgbAt(x, y, r, g, b);
      // Rows are linesize apart, which may be more than the width because of padding. White gives
      // 16 + 0.859 * 255 = 235 and black 16, the ends of the limited range.
      frame.data[0][y * frame.linesize[0] + x] = byte(16 + 0.257 * r + 0.504 * g + 0.098 * b);
    }
  for (int y = 0; y < frame.height / 2; ++y)
    for (int x = 0; x < frame.width / 2; ++x) {
      double r = 0, g = 0, b = 0;
      // Each colour sample averages a 2x2 block: k % 2 is the column and k / 2 the row. This
      // relies on the even sizes checked in encodeOpeningVideo.
      for (int k = 0; k < 4; ++k) {
        double pr, pg, pb;
        rgbAt(2 * x + k % 2, 2 * y + k / 2, pr, pg, pb);
        r += pr / 4;
        g += pg / 4;
        b += pb / 4;
      }
      frame.data[1][y * frame.linesize[1] + x] = byte(128 - 0.148 * r - 0.291 * g + 0.439 * b);
      frame.data[2][y * frame.linesize[2] + x] = byte(128 + 0.439 * r - 0.368 * g - 0.071 * b);
    }
}

}  // namespace

rt::Result<std::vector<uint8_t>> encodeOpeningVideo(const VideoShape& shape) {
  if (shape.width < 16 || shape.height < 16 || shape.width > 2048 || shape.height > 2048 || shape.width % 2 ||
      shape.height % 2)
    return rt::invalidArgument("video size out of range: {}x{}", shape.width, shape.height);
  if (shape.frames < 1 || shape.frames > 600 || shape.framesPerSecond < 1 || shape.framesPerSecond > 60)
    return rt::invalidArgument("video length out of range: {} frames at {} a second", shape.frames,
                               shape.framesPerSecond);
  // A fifth larger than the video, more than the drift's greatest enlargement, so the scene is
  // always scaled down and stays sharp. 320x568 gives 384x681.
  const int sceneW = shape.width * 6 / 5, sceneH = shape.height * 6 / 5;
  Surface scene = surfaceOf(sceneW, sceneH);
  {
    Context cr(cairo_create(scene.get()), cairo_destroy);
    art::draw(cr.get(), {"background", false, "index_video", static_cast<double>(sceneW), static_cast<double>(sceneH)});
  }
  const int emblemW = shape.width * 3 / 4, emblemH = emblemW / 2;
  Surface emblem = surfaceOf(emblemW, emblemH);
  {
    Context cr(cairo_create(emblem.get()), cairo_destroy);
    art::draw(cr.get(), {"logo", false, "logo", static_cast<double>(emblemW), static_cast<double>(emblemH)});
  }
  Surface canvas = surfaceOf(shape.width, shape.height);
  Context cr(cairo_create(canvas.get()), cairo_destroy);

  Encoding encoding;
  RT_RETURN_IF_ERROR(encoding.open("flv", AV_CODEC_ID_FLV1, [&](AVCodecContext& c) {
    c.width = shape.width;
    c.height = shape.height;
    c.pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, so the frame index serves as pts.
    c.time_base = AVRational{1, shape.framesPerSecond};
    c.framerate = AVRational{shape.framesPerSecond, 1};
    c.gop_size = shape.framesPerSecond;
    c.bit_rate = 600000;
  }));
  for (int index = 0; index < shape.frames; ++index) {
    RT_RETURN_IF_ERROR(encoding.send([&](AVFrame& frame) -> rt::Status {
      frame.format = AV_PIX_FMT_YUV420P;
      frame.width = shape.width;
      frame.height = shape.height;
      // Allocates from the format and size, which must be set first.
      const int result = av_frame_get_buffer(&frame, 0);
      if (result < 0) return rt::internalError("video frame: {}", errorText(result));
      drawOpeningFrame(cr.get(), scene.get(), emblem.get(), shape, index);
      toYuv(canvas.get(), frame);
      frame.pts = index;
      return rt::okStatus();
    }));
  }
  return encoding.finish();
}

rt::Result<std::vector<uint8_t>> encodeTune(const std::string& name, double milliseconds) {
  // Written as a negated range so that NaN is refused too.
  if (!(milliseconds >= 100 && milliseconds <= 60000)) return rt::invalidArgument("tune length out of range");
  constexpr int kRate = 44100;
  const auto total = static_cast<int64_t>(milliseconds * kRate / 1000);
  // A major pentatonic scale over two octaves from A3; eight notes a bar, their steps from the name.
  static constexpr double kScale[] = {220.0, 246.94, 277.18, 329.63, 369.99, 440.0, 493.88, 554.37, 659.26, 739.99};
  const uint64_t hash = art::nameHash(name);
  const double noteSeconds = 0.25 + static_cast<double>(hash % 3) * 0.05;
  // Four bits of the hash give each of a bar's eight notes its step, and each bar moves up two
  // steps, wrapping over the ten notes. Note 10 is place 2 of bar 1: if its bits hold 11, (11 + 2)
  // % 10 = 3 gives 329.63 Hz. After five bars the shift is 10 and the tune repeats.
  auto noteAt = [&](int64_t sample) {
    const auto note = static_cast<uint64_t>(static_cast<double>(sample) / kRate / noteSeconds);
    const uint64_t step = (hash >> (note % 8 * 4)) & 0xF;
    return kScale[(step + note / 8 * 2) % std::size(kScale)];
  };

  Encoding encoding;
  RT_RETURN_IF_ERROR(encoding.open("mp3", AV_CODEC_ID_MP3, [&](AVCodecContext& c) {
    c.sample_rate = kRate;
    av_channel_layout_default(&c.ch_layout, 1);
    c.bit_rate = 64000;
    c.time_base = AVRational{1, kRate};
  }));
  AVCodecContext& c = encoding.encoder();
  const int frameSize = c.frame_size > 0 ? c.frame_size : 1152;
  for (int64_t first = 0; first < total; first += frameSize) {
    RT_RETURN_IF_ERROR(encoding.send([&](AVFrame& frame) -> rt::Status {
      // The last frame may be shorter: 44100 samples make 38 frames of 1152 and one of 324.
      frame.nb_samples = static_cast<int>(std::min<int64_t>(frameSize, total - first));
      frame.format = c.sample_fmt;
      frame.sample_rate = kRate;
      av_channel_layout_copy(&frame.ch_layout, &c.ch_layout);
      const int result = av_frame_get_buffer(&frame, 0);
      if (result < 0) return rt::internalError("audio frame: {}", errorText(result));
      for (int i = 0; i < frame.nb_samples; ++i) {
        // Time is counted from the start of the tune, not of the frame, so waves and notes run on
        // unbroken across frames.
        const int64_t at = first + i;
        const double seconds = static_cast<double>(at) / kRate;
        const double intoNote = std::fmod(seconds, noteSeconds) / noteSeconds;
        // A plucked note: quick rise, slow fall, with its octave for a little body; the whole fades at the end.
        const double envelope = std::min(1.0, intoNote * 40) * std::exp(-3.5 * intoNote);
        // Falls to zero over the last 0.2 seconds, 8820 samples.
        const double fadeOut = std::min(1.0, static_cast<double>(total - at) / (kRate * 0.2));
        const double f = noteAt(at);
        // The two sines add up to at most 1.3, so the value stays within 0.364 and fits the
        // integer formats below.
        const double value = 0.28 * envelope * fadeOut *
                             (std::sin(2 * std::numbers::pi * f * seconds) +
                              0.3 * std::sin(4 * std::numbers::pi * f * seconds));
        // With one channel, planar and interleaved samples lie alike in data[0], so each pair
        // shares a case.
        switch (frame.format) {
          case AV_SAMPLE_FMT_FLTP:
          case AV_SAMPLE_FMT_FLT: reinterpret_cast<float*>(frame.data[0])[i] = static_cast<float>(value); break;
          case AV_SAMPLE_FMT_S16P:
          case AV_SAMPLE_FMT_S16:
            reinterpret_cast<int16_t*>(frame.data[0])[i] = static_cast<int16_t>(std::lround(value * 32767));
            break;
          case AV_SAMPLE_FMT_S32P:
          case AV_SAMPLE_FMT_S32:
            reinterpret_cast<int32_t*>(frame.data[0])[i] = static_cast<int32_t>(std::lround(value * 2147483647.0));
            break;
          default: return rt::unavailable("the MP3 encoder takes no sample format known here");
        }
      }
      frame.pts = first;
      return rt::okStatus();
    }));
  }
  return encoding.finish();
}

}  // namespace content
