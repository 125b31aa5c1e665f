/*
 * Opens a container with FFmpeg, picks its best video track and turns that track's packets into
 * RGBA frames, one per call. open() fills a State step by step and hands it to the decoder only
 * when each step has succeeded; on an early return State's destructor frees what exists so far.
 * decodeNext() pulls frames from the codec, feeds it packets when it runs dry, flushes it at the
 * end of the file and converts the result into the caller's frame.
 */
#include "engine/media/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <mutex>

namespace rt {
namespace {

std::string errorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof(text));
  return text;
}

// FFmpeg's log level is global to the process, so setting it once covers the decoders opened later
// as well.
void quietLibrary() {
  static std::once_flag once;
  // Decoding problems come back as results; FFmpeg's own stderr lines would only be noise.
  std::call_once(once, [] { av_log_set_level(AV_LOG_FATAL); });
}

}  // namespace

// Owns the FFmpeg objects of one decoder. The pointers start null and the free functions in the
// destructor accept null, so a half-filled State can be destroyed at any step of open().
struct VideoDecoder::State {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scaler = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  int stream = -1;
  AVRational timeBase{1, 1000};
  int64_t startPts = 0;
  double intervalMs = 40;
  // Set once the codec has been sent the null packet. From then on no packet is read, and the
  // codec only gives up the frames it still holds.
  bool flushed = false;
  bool ended = false;

  ~State() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }
};

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}
VideoDecoder::~VideoDecoder() = default;

Result<std::unique_ptr<VideoDecoder>> VideoDecoder::open(const std::string& path) {
  quietLibrary();
  auto state = std::make_unique<State>();
  int result = avformat_open_input(&state->format, path.c_str(), nullptr, nullptr);
  // A missing path, a denied one and a directory count as not found; other failures to open are
  // taken as bad data.
  if (result == AVERROR(ENOENT) || result == AVERROR(EACCES) || result == AVERROR(EISDIR))
    return notFound("video {}: {}", path, errorText(result));
  if (result < 0) return dataLoss("video {}: {}", path, errorText(result));
  result = avformat_find_stream_info(state->format, nullptr);
  if (result < 0) return dataLoss("video {}: {}", path, errorText(result));
  const AVCodec* codec = nullptr;
  result = av_find_best_stream(state->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  // Tested before the general check, because this code is negative too and would otherwise be
  // reported as a missing track.
  if (result == AVERROR_DECODER_NOT_FOUND) return unavailable("video {}: no decoder for its codec", path);
  if (result < 0) return notFound("video {}: no video track", path);
  state->stream = result;
  AVStream* stream = state->format->streams[state->stream];
  state->timeBase = stream->time_base;
  state->startPts = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
  // A guess from a few frames can be wild (FLV's millisecond time base); keep only plausible rates.
  const AVRational rate = av_guess_frame_rate(state->format, stream, nullptr);
  const double fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
  // For example, 25 fps gives 40 ms, while a guess of 1000 fps is dropped and the default of 40
  // stays.
  if (fps >= 1 && fps <= 120) state->intervalMs = 1000.0 / fps;

  state->codec = avcodec_alloc_context3(codec);
  if (!state->codec) return internalError("video {}: out of memory", path);
  result = avcodec_parameters_to_context(state->codec, stream->codecpar);
  if (result >= 0) result = avcodec_open2(state->codec, codec, nullptr);
  if (result < 0) return unavailable("video {}: {}", path, errorText(result));
  if (state->codec->width <= 0 || state->codec->height <= 0) return dataLoss("video {}: no frame size", path);
  state->frame = av_frame_alloc();
  state->packet = av_packet_alloc();
  if (!state->frame || !state->packet) return internalError("video {}: out of memory", path);
  // Plain new, because the constructor is private and make_unique could not reach it.
  return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(state)));
}

int VideoDecoder::width() const { return state_->codec->width; }
int VideoDecoder::height() const { return state_->codec->height; }

// The track's own length comes first, in time base units: 5000 units of 1/1000 s give 5000 ms. The
// container's length counts AV_TIME_BASE units, a million per second, so 5,000,000 is divided by
// 1000. FFmpeg's mark for an unknown length is negative, so the > 0 tests skip it too.
double VideoDecoder::durationMs() const {
  AVStream* stream = state_->format->streams[state_->stream];
  if (stream->duration > 0) return 1000.0 * static_cast<double>(stream->duration) * av_q2d(stream->time_base);
  if (state_->format->duration > 0) return static_cast<double>(state_->format->duration) / (AV_TIME_BASE / 1000);
  return 0;
}

double VideoDecoder::frameIntervalMs() const { return state_->intervalMs; }

Result<bool> VideoDecoder::decodeNext(VideoFrame& out) {
  State& s = *state_;
  if (s.ended) return false;
  for (;;) {
    int result = avcodec_receive_frame(s.codec, s.frame);
    if (result == 0) break;
    if (result == AVERROR_EOF) {
      s.ended = true;
      return false;
    }
    if (result != AVERROR(EAGAIN)) return dataLoss("video decoding: {}", errorText(result));
    // A codec that has been flushed gets no more input, so a further request for some counts as
    // the end.
    if (s.flushed) {
      s.ended = true;
      return false;
    }
    // The decoder wants input: the next packet of our track, or the flush at the end of the file.
    for (;;) {
      result = av_read_frame(s.format, s.packet);
      // Any negative result starts the flush, not only the end of the file. The outer loop then
      // collects the frames the codec was holding back.
      if (result < 0) {
        s.flushed = true;
        avcodec_send_packet(s.codec, nullptr);
        break;
      }
      const bool ours = s.packet->stream_index == s.stream;
      if (ours) result = avcodec_send_packet(s.codec, s.packet);
      // Released before every way out below, since av_read_frame hands over a new reference each
      // time, for packets of other tracks too.
      av_packet_unref(s.packet);
      if (!ours) continue;
      if (result < 0 && result != AVERROR(EAGAIN)) return dataLoss("video packet: {}", errorText(result));
      break;
    }
  }

  AVFrame* f = s.frame;
  // The context is reused between frames and rebuilt only when the size or pixel format changes,
  // which can happen within a stream. Source and target sizes are equal, so nothing is scaled.
  s.scaler = sws_getCachedContext(s.scaler, f->width, f->height, static_cast<AVPixelFormat>(f->format), f->width,
                                  f->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!s.scaler) {
    av_frame_unref(f);
    return dataLoss("video frame format {} cannot be converted", f->format);
  }
  out.width = f->width;
  out.height = f->height;
  // Widened before multiplying so that a large frame does not overflow int. Rows are packed
  // without padding: 640 by 960 takes 2,457,600 bytes at 2560 per row.
  out.rgba.resize(static_cast<size_t>(f->width) * static_cast<size_t>(f->height) * 4);
  uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
  int strides[4] = {f->width * 4, 0, 0, 0};
  sws_scale(s.scaler, f->data, f->linesize, 0, f->height, planes, strides);
  const int64_t pts = f->best_effort_timestamp != AV_NOPTS_VALUE ? f->best_effort_timestamp : f->pts;
  // Time counts from the track's start stamp: with a time base of 1/1000 and a start of 80, a
  // stamp of 120 becomes 40 ms.
  out.timeMs = pts != AV_NOPTS_VALUE ? 1000.0 * static_cast<double>(pts - s.startPts) * av_q2d(s.timeBase)
                                     : out.timeMs + s.intervalMs;
  av_frame_unref(f);
  return true;
}

}  // namespace rt
