// The desktop's audio output: each voice is a QAudioSink on a thread of its own for sounds, so
// that a caller waiting for a sound to end (PlaySoundA without SND_ASYNC) does not stop it.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/base/named_threads.h"
#include "platform/ui/sound_output.h"

namespace {

constexpr char kThreadName[] = "sounds";
constexpr DWORD kEndLimitMs = 2000;

// Reads a sound's samples once, or round and round for a loop.
class SampleSource : public QIODevice {
 public:
  SampleSource(std::shared_ptr<const WaveSound> sound, bool loop) : sound_(std::move(sound)), loop_(loop) {}
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override {
    return loop_ ? qint64(1) << 30 : qint64(sound_->samples.size() - at_) + QIODevice::bytesAvailable();
  }

 protected:
  qint64 readData(char* data, qint64 wanted) override {
    const std::vector<BYTE>& samples = sound_->samples;
    qint64 given = 0;
    while (given < wanted && !samples.empty()) {
      if (at_ == samples.size()) {
        if (!loop_) break;
        at_ = 0;
      }
      size_t take = std::min<size_t>(size_t(wanted - given), samples.size() - at_);
      std::memcpy(data + given, samples.data() + at_, take);
      at_ += take;
      given += qint64(take);
    }
    return given;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  std::shared_ptr<const WaveSound> sound_;
  bool loop_;
  size_t at_ = 0;
};

QAudioFormat FormatOf(const WaveSound& sound) {
  QAudioFormat format;
  format.setSampleRate(sound.samplesPerSecond);
  format.setChannelCount(sound.channels);
  if (sound.floatSamples) {
    format.setSampleFormat(QAudioFormat::Float);
  } else {
    switch (sound.bitsPerSample) {
      case 8: format.setSampleFormat(QAudioFormat::UInt8); break;
      case 16: format.setSampleFormat(QAudioFormat::Int16); break;
      default: format.setSampleFormat(QAudioFormat::Int32); break;
    }
  }
  return format;
}

struct Voice {
  QAudioSink* sink = nullptr;
  SampleSource* source = nullptr;
};

class DesktopSoundOutput : public SoundOutput {
 public:
  int DeviceCount() override {
    if (QCoreApplication::instance() == nullptr) return 0;
    int count = int(QMediaDevices::audioOutputs().size());
    if (count == 0) LogSilence();
    return count;
  }

  int Start(std::shared_ptr<const WaveSound> sound, bool loop, std::function<void()> ended) override {
    if (DeviceCount() == 0) return 0;
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format = FormatOf(*sound);
    if (device.isNull() || !device.isFormatSupported(format)) {
      std::fprintf(stderr, "sounds: the audio output cannot play %d Hz, %d channels, %d bits\n",
                   sound->samplesPerSecond, sound->channels, sound->bitsPerSample);
      return 0;
    }
    QObject* home = Home();
    if (home == nullptr) return 0;
    int voice = ++lastVoice_;
    QMetaObject::invokeMethod(home, [this, voice, device, format, sound, loop, ended, home] {
      auto* sink = new QAudioSink(device, format, home);
      auto* source = new SampleSource(sound, loop);
      source->open(QIODevice::ReadOnly);
      {
        std::lock_guard guard(lock_);
        voices_[voice] = Voice{sink, source};
      }
      QObject::connect(sink, &QAudioSink::stateChanged, sink, [this, voice, ended](QAudio::State state) {
        // Idle: every sample has been handed to the device; Stopped after an error.
        if (state != QAudio::IdleState && state != QAudio::StoppedState) return;
        if (Release(voice) && ended) ended();
      });
      sink->start(source);
    });
    return voice;
  }

  void Stop(int voice) override {
    QObject* home = Home();
    if (home == nullptr) return;
    QMetaObject::invokeMethod(home, [this, voice] { Release(voice); });
  }

 private:
  // Forgets a voice and stops its sink; false when it was gone already.
  bool Release(int voice) {
    Voice gone;
    {
      std::lock_guard guard(lock_);
      auto it = voices_.find(voice);
      if (it == voices_.end()) return false;
      gone = it->second;
      voices_.erase(it);
    }
    gone.sink->disconnect();
    gone.sink->stop();
    gone.sink->deleteLater();
    delete gone.source;
    return true;
  }

  // The object on the sound thread that owns the sinks; started with the first sound and
  // stopped before the application goes.
  QObject* Home() {
    std::lock_guard guard(lock_);
    if (home_ == nullptr && QCoreApplication::instance() != nullptr) {
      thread_ = new QThread;
      thread_->setObjectName(kThreadName);
      home_ = new QObject;
      home_->moveToThread(thread_);
      thread_->start();
      qAddPostRoutine([] { StopThread(); });
    }
    return home_;
  }

  static void StopThread();

  void LogSilence() {
    if (!loggedSilence_.exchange(true)) {
      std::fprintf(stderr, "sounds: no audio output device; sounds are silent\n");
    }
  }

  std::mutex lock_;
  std::map<int, Voice> voices_;
  QThread* thread_ = nullptr;
  QObject* home_ = nullptr;
  std::atomic<int> lastVoice_{0};
  std::atomic<bool> loggedSilence_{false};
};

DesktopSoundOutput& Desktop() {
  static auto* output = new DesktopSoundOutput;  // outlives every caller
  return *output;
}

void DesktopSoundOutput::StopThread() {
  DesktopSoundOutput& output = Desktop();
  QThread* thread;
  QObject* home;
  {
    std::lock_guard guard(output.lock_);
    thread = output.thread_;
    home = output.home_;
    output.thread_ = nullptr;
    output.home_ = nullptr;
  }
  if (thread == nullptr) return;
  QMetaObject::invokeMethod(home, [&output] {
    std::map<int, Voice> voices;
    {
      std::lock_guard guard(output.lock_);
      voices.swap(output.voices_);
    }
    for (auto& [id, voice] : voices) {
      voice.sink->disconnect();
      voice.sink->stop();
      delete voice.sink;
      delete voice.source;
    }
  }, Qt::BlockingQueuedConnection);
  thread->quit();
  thread->wait();
  // wait() returns before the thread has freed its own records: the end of the program must
  // not overtake it.
  WaitForThreadsNamed(kThreadName, kEndLimitMs);
  delete home;  // its thread has ended, so nothing of it runs any more
  delete thread;
}

std::atomic<SoundOutput*> replacement{nullptr};

}  // namespace

SoundOutput& CurrentSoundOutput() {
  SoundOutput* output = replacement.load();
  return output != nullptr ? *output : Desktop();
}

SoundOutput* SetSoundOutput(SoundOutput* output) { return replacement.exchange(output); }
