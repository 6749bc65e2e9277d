/*
 * Turns the JSON description of a clip into a Sound: instruments made of partials, and notes with
 * times in seconds. An effect is a single instrument with one note, while a tune has tracks that
 * the Arranger lays out section by section. Mistakes in a description are reported through the
 * record at fault. No samples are made here.
 */
#include "engine/audio/sound.h"

#include <sstream>

#include <fmt/core.h>

#include "engine/core/text.h"

namespace varlo::audio {
namespace {

// Added to a tune's length so that its last notes can die away.
constexpr float kRingOut = 2.5f;
constexpr float kOffBeatGain = 0.82f;

Partial readPartial(const Record& record) {
    // A new field of Partial needs its key in this list and in the table below.
    record.allowOnly(
        {"noise", "at", "hz", "toHz", "glide", "attack", "decay", "gain", "sharpness", "wobble", "wobbleHz"});
    Partial partial{.noise = record.get("noise", false), .hz = record["hz"].number()};
    // Without a "toHz" the tone stays at its own pitch instead of gliding to the default of 1.
    partial.toHz = partial.hz;
    for (const auto& [key, value] : {std::pair{"at", &partial.at},
                                     {"toHz", &partial.toHz},
                                     {"glide", &partial.glide},
                                     {"attack", &partial.attack},
                                     {"decay", &partial.decay},
                                     {"gain", &partial.gain},
                                     {"sharpness", &partial.sharpness},
                                     {"wobble", &partial.wobble},
                                     {"wobbleHz", &partial.wobbleHz}}) {
        if (!record.has(key)) continue;
        *value = record[key].number();
        // Zero is refused too, so a partial that starts with its note leaves "at" out rather than
        // writing 0.
        if (*value <= 0) record[key].fail("expected a number above 0");
    }
    return partial;
}

Instrument readInstrument(const Record& record) {
    Instrument instrument;
    instrument.release = record.get("release", instrument.release);
    for (const Record& partial : record["partials"].items()) instrument.partials.push_back(readPartial(partial));
    return instrument;
}

/// Of a note such as C4, F#3 or Bb5.
float frequencyOf(std::string_view name, const Record& where) {
    // A letter's position is its distance from C in semitones, with blanks for the black keys: C
    // is 0, E is 4, F is 5, A is 9.
    constexpr std::string_view kScale = "C D EF G A B";
    const size_t letter = name.size() < 2 ? std::string_view::npos : kScale.find(name[0]);
    const int shift = name.size() < 2 ? 0 : (name[1] == '#') - (name[1] == 'b');
    const auto octave = name.size() < 2 ? std::nullopt : parseInt(name.substr(shift == 0 ? 1 : 2));
    if (letter == std::string_view::npos || !octave) where.fail(fmt::format("\"{}\" is not a note", name));
    // Semitones from A4, which is 440 Hz. C4 gives 0 - 9 = -9, about 261.6 Hz; Bb5 gives 11 - 1 -
    // 9 + 12 = 13, about 932.3 Hz.
    const int fromConcertA = static_cast<int>(letter) + shift - 9 + (*octave - 4) * 12;
    return 440 * std::exp2(fromConcertA / 12.0f);
}

/// Lays tracks out in time. A step is half a beat; with swing, every second one comes late.
class Arranger {
public:
    explicit Arranger(const Record& tune)
        : stepSeconds_(30 / tune["tempo"].number()),
          swing_(tune.get("swing", 0.0f)),
          sectionSteps_(tune["sectionSteps"].integer(1, 1024)),
          form_(tune["form"].as<std::vector<std::string>>()) {}

    float seconds() const { return timeOf(sectionSteps_ * static_cast<int>(form_.size())); }

    void arrange(const Record& track, Note voice, std::vector<Note>& notes) const {
        const Record sections = track["sections"];
        for (int i = 0; i < std::ssize(form_); ++i)
            if (sections.has(form_[i])) arrangeSection(sections[form_[i]], i * sectionSteps_, voice, notes);
    }

private:
    // Only odd steps are delayed. At tempo 120 a step is 0.25 s, so with a swing of 0.2 step 3
    // falls at 3.2 * 0.25 = 0.8 s instead of 0.75.
    float timeOf(int step) const { return (step + (step % 2) * swing_) * stepSeconds_; }

    std::vector<std::string> stepsOf(const Record& section) const {
        std::vector<std::string> steps;
        std::istringstream words{join(section.as<std::vector<std::string>>(), " ")};
        for (std::string word; words >> word;)
            if (word != "|") steps.push_back(word);
        // A shorter pattern is repeated, so its length must divide the section: for 16 steps, 8
        // words will do, but 6 or 32 fail. The test for emptiness comes first, as it guards the
        // division.
        if (steps.empty() || sectionSteps_ % steps.size() != 0)
            section.fail(fmt::format("{} steps do not fill a section of {}", steps.size(), sectionSteps_));
        return steps;
    }

    void arrangeSection(const Record& section, int firstStep, const Note& voice, std::vector<Note>& notes) const {
        constexpr float kStrum = 0.012f;
        const std::vector<std::string> steps = stepsOf(section);
        const auto wordAt = [&](int step) -> const std::string& { return steps[step % steps.size()]; };
        for (int step = 0; step < sectionSteps_; ++step) {
            // A dot is a rest. A dash belongs to the note before it, which has already counted it
            // below.
            if (wordAt(step) == "." || wordAt(step) == "-") continue;
            // "C4 - - ." holds the note for three steps. A hold can run on into the pattern's next
            // repeat, but stops at the end of the section.
            int end = step + 1;
            while (end < sectionSteps_ && wordAt(end) == "-") ++end;
            Note note = voice;
            note.at = timeOf(firstStep + step);
            // The difference of two swung times, so a note ends exactly where the next step
            // begins, whether that step is late or not.
            note.seconds = timeOf(firstStep + end) - note.at;
            if (step % 2 == 1) note.gain *= kOffBeatGain;
            // Names joined by "+" form a chord, whose notes start 0.012 s apart, like a strum.
            for (const std::string& name : split(wordAt(step), '+')) {
                // An "x" is a hit without pitch: at 1 Hz the partials sound at their own
                // frequencies.
                note.hz = name == "x" ? 1 : frequencyOf(name, section);
                notes.push_back(note);
                note.at += kStrum;
            }
        }
    }

    float stepSeconds_;
    float swing_;
    int sectionSteps_;
    std::vector<std::string> form_;
};

}  // namespace

Sound Sound::load(const Resources& resources, std::string_view clip) {
    const Record description = resources.record(fmt::format("audio/{}.json", clip));
    Sound sound{.reverb = description.get("reverb", 0.0f)};
    sound.peak = description.get("peak", sound.peak);
    // An effect has no tracks: its single note lasts the whole clip and keeps the default of 1 Hz,
    // so the partials give real frequencies.
    if (!description.has("tracks")) {
        sound.seconds = description["seconds"].number();
        sound.instruments = {readInstrument(description)};
        sound.notes = {{.seconds = sound.seconds}};
        return sound;
    }
    const Record instruments = resources.record("audio/instruments.json");
    const Arranger arranger{description};
    sound.seconds = arranger.seconds() + kRingOut;
    for (const Record& track : description["tracks"].items()) {
        // The size before the push is the index that the track's instrument is about to get, so
        // the voice must be made first. Each track has its own copy of the instrument.
        const Note voice{
            .instrument = sound.instruments.size(), .gain = track["gain"].number(), .pan = track.get("pan", 0.0f)};
        sound.instruments.push_back(readInstrument(instruments[track["instrument"].text()]));
        arranger.arrange(track, voice, sound.notes);
    }
    return sound;
}

}  // namespace varlo::audio
