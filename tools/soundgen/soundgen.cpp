// velmora-soundgen: synthesises the game's eight sound files (bet coin, wheel click, three win
// jingles, three soft losing sounds) as 16-bit mono PCM waves into the directory given.
// Everything is computed from fixed numbers (noise from a seeded generator), so every build
// writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = std::numbers::pi;

using Signal = std::vector<double>;

int FrameAt(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

Signal Silence(double seconds) { return Signal(static_cast<size_t>(FrameAt(seconds)), 0.0); }

// A small deterministic noise source (xorshift), uniform in [-1, 1).
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1u) {}
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  uint32_t state_;
};

// Adds a decaying sine: attack of `attack` seconds (raised cosine), then exp(-t / decay).
void AddPartial(Signal& out, double start, double freq, double amp, double decay,
                double attack = 0.002, double phase = 0.0) {
  if (freq <= 0.0 || freq >= 14000.0) return;  // the top octave only adds hiss to a bell
  const int first = FrameAt(start);
  const int length = FrameAt(std::min(decay * 7.0 + attack, 4.0));
  const int attackFrames = std::max(1, FrameAt(attack));
  for (int i = 0; i < length; ++i) {
    const size_t at = static_cast<size_t>(first + i);
    if (at >= out.size()) break;
    const double t = static_cast<double>(i) / kRate;
    double env = std::exp(-t / decay);
    if (i < attackFrames) env *= 0.5 - 0.5 * std::cos(kPi * i / attackFrames);
    out[at] += amp * env * std::sin(2.0 * kPi * freq * t + phase);
  }
}

struct Mode {
  double ratio;
  double amp;
  double decay;  // seconds
};

// One struck note of a tuned percussion voice: its modes at the given ratios of the pitch.
void Strike(Signal& out, double start, double pitch, double amp, const std::vector<Mode>& modes,
            double attack = 0.0015) {
  double phase = 0.0;
  for (const Mode& m : modes) {
    AddPartial(out, start, pitch * m.ratio, amp * m.amp, m.decay, attack, phase);
    phase += 1.3;  // the modes start out of step, which softens the strike
  }
}

// A chime from simple FM: the modulation index falls as the note decays, so it starts bright
// and settles to a near sine, like a struck bell.
void FmBell(Signal& out, double start, double pitch, double amp, double decay, double ratio,
            double index) {
  const int first = FrameAt(start);
  const int length = FrameAt(decay * 6.0);
  const int attackFrames = FrameAt(0.002);
  for (int i = 0; i < length; ++i) {
    const size_t at = static_cast<size_t>(first + i);
    if (at >= out.size()) break;
    const double t = static_cast<double>(i) / kRate;
    double env = std::exp(-t / decay);
    if (i < attackFrames) env *= 0.5 - 0.5 * std::cos(kPi * i / attackFrames);
    const double modEnv = std::exp(-t / (decay * 0.35));
    const double mod = index * modEnv * std::sin(2.0 * kPi * pitch * ratio * t);
    out[at] += amp * env * std::sin(2.0 * kPi * pitch * t + mod);
  }
}

// RBJ band-pass biquad (constant peak gain), applied in place.
void BandPass(Signal& s, double centre, double q) {
  const double w = 2.0 * kPi * centre / kRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double a0 = 1.0 + alpha;
  const double b0 = alpha / a0, b2 = -alpha / a0;
  const double a1 = -2.0 * std::cos(w) / a0, a2 = (1.0 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (double& v : s) {
    const double y = b0 * v + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = v;
    y2 = y1;
    y1 = y;
    v = y;
  }
}

void LowPass(Signal& s, double cutoff) {
  const double k = 1.0 - std::exp(-2.0 * kPi * cutoff / kRate);
  double y = 0.0;
  for (double& v : s) v = y += k * (v - y);
}

void HighPass(Signal& s, double cutoff) {
  const double k = std::exp(-2.0 * kPi * cutoff / kRate);
  double x1 = 0.0, y1 = 0.0;
  for (double& v : s) {
    const double y = k * (y1 + v - x1);
    x1 = v;
    y1 = y;
    v = y;
  }
}

// A burst of band-passed noise: the contact part of a click or an impact.
void AddNoiseBurst(Signal& out, double start, double amp, double decay, double centre, double q,
                   Noise& noise) {
  Signal burst(static_cast<size_t>(FrameAt(decay * 8.0)), 0.0);
  for (size_t i = 0; i < burst.size(); ++i)
    burst[i] = noise.next() * std::exp(-static_cast<double>(i) / kRate / decay);
  BandPass(burst, centre, q);
  const size_t first = static_cast<size_t>(FrameAt(start));
  for (size_t i = 0; i < burst.size() && first + i < out.size(); ++i)
    out[first + i] += amp * burst[i];
}

// A light room: four damped feedback combs and two all-passes, mixed under the dry sound.
void AddRoom(Signal& s, double mix) {
  const int combDelays[4] = {1557, 1617, 1491, 1422};
  const int allDelays[2] = {556, 441};
  Signal wet(s.size(), 0.0);
  for (int d : combDelays) {
    std::vector<double> line(static_cast<size_t>(d), 0.0);
    size_t pos = 0;
    double damp = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
      const double outSample = line[pos];
      damp = outSample * 0.6 + damp * 0.4;
      line[pos] = s[i] + damp * 0.78;
      wet[i] += outSample * 0.25;
      pos = (pos + 1) % line.size();
    }
  }
  for (int d : allDelays) {
    std::vector<double> line(static_cast<size_t>(d), 0.0);
    size_t pos = 0;
    for (double& v : wet) {
      const double delayed = line[pos];
      line[pos] = v + delayed * 0.5;
      v = delayed - v * 0.5;
      pos = (pos + 1) % line.size();
    }
  }
  for (size_t i = 0; i < s.size(); ++i) s[i] += mix * wet[i];
}

// Removes any DC, rounds both ends so the sound starts and ends at rest, and scales it to the
// given peak level in dBFS.
std::vector<int16_t> Finish(Signal s, double peakDb, double fadeIn, double fadeOut) {
  HighPass(s, 25.0);
  const int in = std::max(1, FrameAt(fadeIn));
  const int outFrames = std::max(1, FrameAt(fadeOut));
  const int n = static_cast<int>(s.size());
  for (int i = 0; i < n; ++i) {
    if (i < in) s[static_cast<size_t>(i)] *= 0.5 - 0.5 * std::cos(kPi * i / in);
    const int fromEnd = n - 1 - i;
    if (fromEnd < outFrames)
      s[static_cast<size_t>(i)] *= 0.5 - 0.5 * std::cos(kPi * fromEnd / outFrames);
  }
  double peak = 0.0;
  for (double v : s) peak = std::max(peak, std::fabs(v));
  const double gain = peak > 0.0 ? std::pow(10.0, peakDb / 20.0) / peak : 0.0;
  std::vector<int16_t> pcm(s.size());
  for (size_t i = 0; i < s.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::clamp(std::lround(s[i] * gain * 32767.0), -32767L, 32767L));
  return pcm;
}

void PutU32(std::string& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& b, uint16_t v) {
  b.push_back(static_cast<char>(v & 0xFF));
  b.push_back(static_cast<char>(v >> 8));
}

bool WriteWave(const std::filesystem::path& path, const std::vector<int16_t>& pcm) {
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  std::string b;
  b.reserve(44 + dataBytes);
  b += "RIFF";
  PutU32(b, 36 + dataBytes);
  b += "WAVEfmt ";
  PutU32(b, 16);
  PutU16(b, 1);  // PCM
  PutU16(b, 1);  // mono
  PutU32(b, kRate);
  PutU32(b, kRate * 2);
  PutU16(b, 2);
  PutU16(b, 16);
  b += "data";
  PutU32(b, dataBytes);
  for (int16_t v : pcm) PutU16(b, static_cast<uint16_t>(v));
  // Write beside the target, then rename: a build stopped half-way never leaves a short file.
  std::filesystem::path temp = path;
  temp += ".part";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    f.write(b.data(), static_cast<std::streamsize>(b.size()));
    if (!f) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// --- The sounds ------------------------------------------------------------------------------

// A mallet on a small tuned bar: bright strike, the upper modes die quickly.
const std::vector<Mode> kGlockenspiel = {
    {1.0, 1.0, 0.55}, {2.76, 0.28, 0.12}, {5.40, 0.10, 0.05}, {8.93, 0.04, 0.025}};
// A vibraphone bar (1 : 4 : 10 tuning) struck softly.
const std::vector<Mode> kVibraphone = {{1.0, 1.0, 0.9}, {4.0, 0.18, 0.16}, {10.0, 0.04, 0.04}};
// A muted marimba: dark and short.
const std::vector<Mode> kMutedMarimba = {{1.0, 1.0, 0.11}, {3.93, 0.08, 0.03}};

// VELMO4: the ratchet of a wheel catching its stop: a short contact tick, a wooden knock and
// the pawl settling a moment later.
Signal WheelClick() {
  Signal s = Silence(0.070);
  Noise noise(4);
  AddNoiseBurst(s, 0.0, 0.9, 0.0012, 2600.0, 1.4, noise);
  AddPartial(s, 0.0005, 190.0, 0.55, 0.012, 0.0008);
  AddPartial(s, 0.0005, 430.0, 0.35, 0.008, 0.0008, 0.7);
  AddPartial(s, 0.0005, 1180.0, 0.22, 0.004, 0.0005, 1.9);
  AddNoiseBurst(s, 0.016, 0.28, 0.0008, 3400.0, 1.8, noise);
  AddPartial(s, 0.0165, 820.0, 0.10, 0.004, 0.0005);
  LowPass(s, 7000.0);
  return s;
}

// VELMO3: a coin dropping into a metal tray: a ringing strike, bounces coming closer and
// softer, then the coin wobbling flat.
Signal CoinDrop() {
  Signal s = Silence(0.62);
  Noise noise(3);
  const std::vector<Mode> coin = {{1.0, 1.0, 0.16},
                                  {1.47, 0.55, 0.11},
                                  {2.09, 0.40, 0.08},
                                  {2.56, 0.22, 0.06},
                                  {3.18, 0.12, 0.04}};
  const double f0 = 2350.0;
  const double bounce[] = {0.0, 0.092, 0.160, 0.211, 0.248, 0.274, 0.292};
  double amp = 1.0;
  for (int b = 0; b < 7; ++b) {
    std::vector<Mode> modes = coin;
    // Each bounce hits the coin at another spot, so the modes sound in other proportions.
    for (Mode& m : modes) m.amp *= 0.75 + 0.5 * std::fabs(noise.next());
    Strike(s, bounce[b], f0 * (1.0 + 0.004 * b), 0.30 * amp, modes, 0.0006);
    AddNoiseBurst(s, bounce[b], 0.45 * amp, 0.0009, 5200.0, 1.2, noise);
    amp *= 0.68;
  }
  // The tray answers the first strike with a short, dull metallic boom.
  AddPartial(s, 0.0, 310.0, 0.22, 0.05, 0.001);
  AddPartial(s, 0.0, 745.0, 0.12, 0.035, 0.001, 1.1);
  // Wobbling flat: ever quicker, ever softer touches.
  double t = 0.312, gap = 0.022, touch = 0.10;
  for (int i = 0; i < 16; ++i) {
    AddNoiseBurst(s, t, touch, 0.0006, 4300.0, 1.5, noise);
    AddPartial(s, t, f0 * 1.47, touch * 0.35, 0.012, 0.0005);
    t += gap;
    gap *= 0.86;
    touch *= 0.90;
  }
  LowPass(s, 9000.0);
  AddRoom(s, 0.12);
  return s;
}

// VELMOA: a glockenspiel arpeggio up to the octave, then the whole chord rings out.
Signal WinArpeggio() {
  Signal s = Silence(1.35);
  const int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) {
    Strike(s, 0.085 * i, Note(notes[i]), 0.45, kGlockenspiel);
    FmBell(s, 0.085 * i, Note(notes[i]) * 2.0, 0.08, 0.18, 3.5, 1.2);
  }
  const double chordAt = 0.40;
  for (int n : {72, 76, 79, 84, 88}) {
    Strike(s, chordAt, Note(n), 0.30, kGlockenspiel);
    FmBell(s, chordAt, Note(n), 0.10, 0.45, 1.0, 1.6);
  }
  AddRoom(s, 0.18);
  return s;
}

// VELMOB: three quick dings and a ringing major third on a vibraphone, its tremolo turning.
Signal WinFanfare() {
  Signal s = Silence(1.65);
  for (int i = 0; i < 3; ++i) Strike(s, 0.105 * i, Note(79), 0.50, kVibraphone);  // G5 G5 G5
  Signal held = Silence(1.65);
  const double at = 0.34;
  Strike(held, at, Note(84), 0.45, kVibraphone);  // C6
  Strike(held, at, Note(88), 0.38, kVibraphone);  // E6
  Strike(held, at, Note(72), 0.30, kVibraphone);  // C5 underneath
  for (size_t i = static_cast<size_t>(FrameAt(at)); i < held.size(); ++i) {
    const double t = static_cast<double>(i) / kRate - at;
    held[i] *= 1.0 - 0.28 * (0.5 - 0.5 * std::cos(2.0 * kPi * 5.5 * t));
  }
  for (size_t i = 0; i < s.size(); ++i) s[i] += held[i];
  for (int i = 0; i < 3; ++i) FmBell(s, 0.105 * i, Note(91), 0.06, 0.10, 3.0, 1.0);
  AddRoom(s, 0.16);
  return s;
}

// VELMOC: a sparkling pentatonic run over two octaves landing on a bell chord.
Signal WinSparkle() {
  Signal s = Silence(1.9);
  const int run[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96};
  for (int i = 0; i < 11; ++i) {
    const double t = 0.048 * i;
    FmBell(s, t, Note(run[i]), 0.22, 0.16, 1.0, 1.4);
    Strike(s, t, Note(run[i]), 0.10, kGlockenspiel);
  }
  const double chordAt = 0.56;
  for (int n : {60, 67, 72, 76, 79}) FmBell(s, chordAt, Note(n), 0.20, 0.55, 1.0, 2.0);
  for (int n : {84, 88}) Strike(s, chordAt, Note(n), 0.16, kGlockenspiel);
  // A last twinkle high above, as the chord fades.
  Strike(s, chordAt + 0.30, Note(96), 0.07, kGlockenspiel);
  Strike(s, chordAt + 0.42, Note(100), 0.05, kGlockenspiel);
  AddRoom(s, 0.20);
  return s;
}

// A soft, round tone (sine with a little second and third harmonic) held and let go.
void SoftTone(Signal& s, double start, double length, double f, double amp) {
  const int first = FrameAt(start);
  const int n = FrameAt(length);
  const int attack = FrameAt(0.018), release = FrameAt(0.12);
  for (int i = 0; i < n; ++i) {
    const size_t at = static_cast<size_t>(first + i);
    if (at >= s.size()) break;
    const double t = static_cast<double>(i) / kRate;
    double env = std::exp(-t / 0.35);
    if (i < attack) env *= 0.5 - 0.5 * std::cos(kPi * i / attack);
    if (n - i < release) env *= 0.5 - 0.5 * std::cos(kPi * (n - i) / release);
    const double p = 2.0 * kPi * f * t;
    s[at] += amp * env * (std::sin(p) + 0.18 * std::sin(2 * p) + 0.05 * std::sin(3 * p));
  }
}

// VELMO0: two mellow notes falling a third.
Signal LoseTwoNotes() {
  Signal s = Silence(0.62);
  SoftTone(s, 0.0, 0.24, Note(64), 0.5);   // E4
  SoftTone(s, 0.20, 0.40, Note(60), 0.5);  // C4
  LowPass(s, 2500.0);
  return s;
}

// VELMO1: a gentle "wah-wah": a tone sliding down a fourth with a slow waver.
Signal LoseSlide() {
  Signal s = Silence(0.56);
  const int n = static_cast<int>(s.size());
  const int attack = FrameAt(0.03), release = FrameAt(0.18);
  double phase = 0.0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double glide = std::min(1.0, t / 0.42);
    const double f =
        Note(67) * std::pow(2.0, -5.0 / 12.0 * glide) * (1.0 + 0.012 * std::sin(2 * kPi * 5.0 * t));
    phase += 2.0 * kPi * f / kRate;
    double env = 1.0;
    if (i < attack) env = 0.5 - 0.5 * std::cos(kPi * i / attack);
    if (n - i < release) env *= 0.5 - 0.5 * std::cos(kPi * (n - i) / release);
    // The "wah": the brightness swells twice.
    const double wah = 0.5 - 0.5 * std::cos(2.0 * kPi * t / 0.28);
    s[static_cast<size_t>(i)] = env * (std::sin(phase) + (0.08 + 0.22 * wah) * std::sin(2 * phase) +
                                       0.06 * wah * std::sin(3 * phase));
  }
  LowPass(s, 2200.0);
  return s;
}

// VELMO2: three muted marimba notes walking down, the last one left to ring a little.
Signal LoseMarimba() {
  Signal s = Silence(0.72);
  Strike(s, 0.00, Note(67), 0.55, kMutedMarimba, 0.003);  // G4
  Strike(s, 0.15, Note(64), 0.55, kMutedMarimba, 0.003);  // E4
  const std::vector<Mode> lastNote = {{1.0, 1.0, 0.2}, {3.93, 0.08, 0.04}};
  Strike(s, 0.30, Note(60), 0.60, lastNote, 0.003);  // C4
  LowPass(s, 3000.0);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora-soundgen <directory>\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  struct Output {
    const char* name;
    Signal signal;
    double peakDb, fadeIn, fadeOut;
  };
  const Output outputs[] = {
      {"VELMO3.WAV", CoinDrop(), -6.0, 0.0005, 0.06},
      {"VELMO4.WAV", WheelClick(), -8.0, 0.0003, 0.012},
      {"VELMOA.WAV", WinArpeggio(), -6.0, 0.001, 0.25},
      {"VELMOB.WAV", WinFanfare(), -6.0, 0.001, 0.25},
      {"VELMOC.WAV", WinSparkle(), -6.0, 0.001, 0.30},
      {"VELMO0.WAV", LoseTwoNotes(), -12.0, 0.002, 0.08},
      {"VELMO1.WAV", LoseSlide(), -12.0, 0.002, 0.08},
      {"VELMO2.WAV", LoseMarimba(), -12.0, 0.002, 0.10},
  };
  int failures = 0;
  for (const Output& o : outputs) {
    if (!WriteWave(dir / o.name, Finish(o.signal, o.peakDb, o.fadeIn, o.fadeOut))) {
      std::fprintf(stderr, "velmora-soundgen: cannot write %s\n", (dir / o.name).string().c_str());
      ++failures;
    }
  }
  return failures ? 1 : 0;
}
