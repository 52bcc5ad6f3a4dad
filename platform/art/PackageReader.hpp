#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/art/ArtError.hpp"
#include "platform/art/PackageModel.hpp"

namespace platform::art {

// Reads an art package: one XML file, its bitmaps beside it or embedded, into a checked
// PackageModel. FORMAT.md beside this header gives the whole format; in short:
//
//     <artPackage format="1" name="blackjack_table" version="38.0.0.2-en">
//       <loadInfo> <sound symbol="Deal"/> <entry key="group" value="BlackJack"/> </loadInfo>
//       <bitmap id="Chip" export="ChipFace" file="chip.png" smoothing="true"/>
//       <sound id="Deal" export="SND_Deal" file="deal.wav" duration="120"/>
//       <document id="Rules"> <rules min="1"/> </document>
//       <sprite id="Plaque">
//         <shape name="bg"> <fill color="0x003300"/> <rect width="80" height="30"/> </shape>
//         <text name="minVal" width="72" height="18">Min</text>
//       </sprite>
//       <clip id="Scores" export="brx.corvid.Scores" class="brx.corvid.ScoreClip" frames="3">
//         <instance name="plaque" symbol="Plaque"/>     <!-- the children the clip can show -->
//         <frame index="2" label="Bust"> <place name="plaque" alpha="0.5"/> </frame>
//       </clip>
//       <timeline frames="1"> ...as a clip... </timeline>
//     </artPackage>
//
// Symbols are exported by class name; children name other symbols by id ("symbol") or by class
// name ("export"). A keyframe places the clip's children by name and holds until the next one.
// Everything is checked as it is read, and the first fault is an ArtError naming the package, the
// element and why: malformed XML, an unknown element or attribute, a duplicate id, a reference to
// no symbol or to one of the wrong kind, a symbol that contains itself, a bad number, a file missing
// or outside the package's folder, PNG data that does not decode, and a symbol or main timeline
// whose instances nest deeper or build more nodes than the limits below. Until its name is read, a
// package is named by its file name, or "(text)".
class PackageReader {
public:
    // What one instance of a symbol, or the main timeline, may build: instances nested this deep
    // (a symbol showing no instance is 1 deep) and this many display nodes, itself included.
    static constexpr std::size_t maxNesting = 100;
    static constexpr std::uint64_t maxNodes = 100'000;

    // The cap on the size of a file the package names (and of the package file), unless the caller
    // gives the cap of the host that serves it.
    static constexpr std::uintmax_t maxFileBytes = 64 * 1024 * 1024;

    // The package's files are looked for in the file's folder. A file over `fileCap` bytes is
    // refused before it is read.
    static PackageModel readFile(const std::filesystem::path& file, std::uintmax_t fileCap = maxFileBytes);
    static PackageModel readText(std::string_view text, const std::filesystem::path& baseFolder,
                                 std::uintmax_t fileCap = maxFileBytes);
};

}  // namespace platform::art
