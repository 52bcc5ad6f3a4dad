#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ArtFixture.hpp"
#include "platform/art/PackageReader.hpp"

namespace platform::art {
namespace {

using art_test::readError;

std::string package(std::string_view body) {
    return R"(<artPackage format="1" name="bad">)" + std::string(body) + "</artPackage>";
}

// A clip of three frames with one child, the shape "dot", to put keyframes in.
std::string clip(std::string_view frames) {
    return package(R"(<clip id="C" frames="3"><shape name="dot"/>)" + std::string(frames) + "</clip>");
}

// A sprite holding one shape with the given drawing.
std::string shape(std::string_view drawing) {
    return package(R"(<sprite id="S"><shape name="s">)" + std::string(drawing) + "</shape></sprite>");
}

struct Case {
    std::string text;
    std::string message;
};

void expectErrors(const std::vector<Case>& cases) {
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(readError(text), message) << text;
    }
}

TEST(MalformedPackageTest, ThePackageElementMustBeWellFormedAndKnown) {
    expectErrors({
        {"<artPackage format='1' name='x'>",
         "art package \"(text)\": XML error at line 1, column 32: Start-end tags mismatch"},
        {"<package format='1' name='x'/>",
         "art package \"(text)\": the root element is <package>, not <artPackage>"},
        {"<artPackage name='x'/>", "art package \"(text)\": attribute \"format\" is missing"},
        {"<artPackage format='2' name='x'/>",
         "art package \"(text)\": format \"2\" is not known; this reader reads format \"1\""},
        {"<artPackage format='1'/>", "art package \"(text)\": attribute \"name\" is missing"},
        {"<artPackage format='1' name=''/>", "art package \"(text)\": attribute \"name\" is empty"},
        {"<artPackage format='1' name='x' author='me'/>",
         "art package \"(text)\": unknown attribute \"author\" on <artPackage>"},
        {package("<movie id='M'/>"), "art package \"bad\": unknown element <movie>"},
        {package("<timeline frames='1'/><timeline frames='1'/>"),
         "art package \"bad\": <timeline> is given twice"},
        {package("<loadInfo/><loadInfo/>"), "art package \"bad\": <loadInfo> is given twice"},
    });
}

TEST(MalformedPackageTest, SymbolIdsAndExportNamesAreUniqueAndWellFormed) {
    expectErrors({
        {package("<sprite/>"), "art package \"bad\": sprite: attribute \"id\" is missing"},
        {package("<sprite id='A'/><clip id='A' frames='1'/>"),
         "art package \"bad\": clip \"A\": symbol id \"A\" is taken by an earlier symbol"},
        {package("<sprite id='A' export='x.Card'/><sprite id='B' export='x.Card'/>"),
         "art package \"bad\": sprite \"B\": export name \"x.Card\" is taken by symbol \"A\""},
        {package("<sprite id='A' export='brx..Card'/>"),
         "art package \"bad\": sprite \"A\": attribute \"export\" is not a class name (dotted identifiers): "
         "\"brx..Card\""},
        {package("<clip id='A' frames='1' class='9Lives'/>"),
         "art package \"bad\": clip \"A\": attribute \"class\" is not a class name (dotted identifiers): "
         "\"9Lives\""},
        {package("<sprite id='A' colour='red'/>"),
         "art package \"bad\": sprite \"A\": unknown attribute \"colour\" on <sprite>"},
    });
}

TEST(MalformedPackageTest, ReferencesMustNameASymbolOfTheRightKind) {
    expectErrors({
        {package("<sprite id='S'><instance name='i' symbol='Nope'/></sprite>"),
         "art package \"bad\": sprite \"S\" / instance \"i\": refers to unknown symbol \"Nope\""},
        {package("<sprite id='S'><instance name='i' export='x.Nope'/></sprite>"),
         "art package \"bad\": sprite \"S\" / instance \"i\": refers to no symbol exported as \"x.Nope\""},
        {package("<sprite id='S'><instance name='i'/></sprite>"),
         "art package \"bad\": sprite \"S\" / instance \"i\": needs \"symbol\" (a symbol id) or \"export\" "
         "(a class name)"},
        {package("<sprite id='S' export='x.S'/><sprite id='T'><instance name='i' symbol='S' "
                 "export='x.S'/></sprite>"),
         "art package \"bad\": sprite \"T\" / instance \"i\": names its symbol twice; give \"symbol\" or "
         "\"export\", "
         "not both"},
        {package("<sound id='Snd' file='deal.wav' duration='1'/><sprite id='S'><instance name='i' "
                 "symbol='Snd'/></sprite>"),
         "art package \"bad\": sprite \"S\" / instance \"i\": refers to sound \"Snd\"; it must be a clip or "
         "sprite"},
        {package("<sprite id='T'/><sprite id='S'><bitmap name='b' symbol='T'/></sprite>"),
         "art package \"bad\": sprite \"S\" / bitmap \"b\": refers to sprite \"T\"; it must be a bitmap"},
        {package("<sprite id='T'/><sprite id='S'><bitmap name='b' export='T'/></sprite>"),
         "art package \"bad\": sprite \"S\" / bitmap \"b\": unknown attribute \"export\" on <bitmap>"},
        {package("<timeline frames='1'><instance name='i' symbol='Nope'/></timeline>"),
         "art package \"bad\": timeline / instance \"i\": refers to unknown symbol \"Nope\""},
    });
}

TEST(MalformedPackageTest, ASymbolMayNotContainItself) {
    expectErrors({
        {package("<sprite id='A'><instance name='me' symbol='A'/></sprite>"),
         "art package \"bad\": symbol \"A\" contains itself: A > A"},
        // Found however far down the chain it closes, and through clips as well as sprites.
        {package("<sprite id='Top'><instance name='b' symbol='B'/></sprite>"
                 "<clip id='B' frames='1'><instance name='c' symbol='C'/></clip>"
                 "<sprite id='C'><instance name='b' symbol='B'/></sprite>"),
         "art package \"bad\": symbol \"B\" contains itself: B > C > B"},
    });
    // Sharing a symbol is no cycle.
    EXPECT_EQ(
        readError(package("<sprite id='Leaf'/><sprite id='A'><instance name='x' symbol='Leaf'/>"
                          "<instance name='y' symbol='Leaf'/></sprite><sprite id='B'>"
                          "<instance name='a' symbol='A'/><instance name='l' symbol='Leaf'/></sprite>")),
        "");
}

TEST(MalformedPackageTest, NumbersMustBeFiniteAndWithinTheirBounds) {
    const std::string at = "art package \"bad\": sprite \"S\" / shape \"s\": ";
    expectErrors({
        {package("<sprite id='S'><shape name='s' x='12px'/></sprite>"),
         at + "attribute \"x\" is not a finite number: \"12px\""},
        {package("<sprite id='S'><shape name='s' y='NaN'/></sprite>"),
         at + "attribute \"y\" is not a finite number: \"NaN\""},
        {package("<sprite id='S'><shape name='s' rotation='Infinity'/></sprite>"),
         at + "attribute \"rotation\" is not a finite number: \"Infinity\""},
        {package("<sprite id='S'><shape name='s' x=' '/></sprite>"), at + "attribute \"x\" is empty"},
        {package("<sprite id='S'><shape name='s' alpha='1.5'/></sprite>"),
         at + "attribute \"alpha\" must be from 0 to 1, not 1.5"},
        {package("<sprite id='S'><shape name='s' visible='yes'/></sprite>"),
         at + "attribute \"visible\" must be one of true, false, not \"yes\""},
        {package("<sprite id='S'><text name='t' width='-1'/></sprite>"),
         "art package \"bad\": sprite \"S\" / text \"t\": attribute \"width\" must be at least 0, not -1"},
        {package("<sprite id='S'><text name='t' size='0'/></sprite>"),
         "art package \"bad\": sprite \"S\" / text \"t\": attribute \"size\" must be at least 1, not 0"},
        {package("<sprite id='S'><text name='t' color='#FF0000'/></sprite>"),
         "art package \"bad\": sprite \"S\" / text \"t\": attribute \"color\" is not a finite number: "
         "\"#FF0000\""},
        {package("<sprite id='S'><text name='t' color='0x1000000'/></sprite>"),
         "art package \"bad\": sprite \"S\" / text \"t\": attribute \"color\" must be from 0 to 16777215, "
         "not 16777216"},
        {package("<sprite id='S'><text name='t' align='middle'/></sprite>"),
         "art package \"bad\": sprite \"S\" / text \"t\": attribute \"align\" must be one of left, center, "
         "right, "
         "justify, not \"middle\""},
        {package("<sound id='D' file='deal.wav' duration='1.5'/>"),
         "art package \"bad\": sound \"D\": attribute \"duration\" must be a whole number, not 1.5"},
        {package("<sound id='D' file='deal.wav' duration='-1'/>"),
         "art package \"bad\": sound \"D\": attribute \"duration\" must be from 0 to 4294967295, not -1"},
    });
}

TEST(MalformedPackageTest, ContainersHoldOnlyNamedChildrenOfKnownKinds) {
    expectErrors({
        {package("<sprite id='S'><shape/></sprite>"),
         "art package \"bad\": sprite \"S\" / shape: attribute \"name\" is missing"},
        {package("<sprite id='S'><shape name='a'/><text name='a'/></sprite>"),
         "art package \"bad\": sprite \"S\": child name \"a\" is used twice"},
        {package("<sprite id='S'><frame index='1'/></sprite>"),
         "art package \"bad\": sprite \"S\": unknown element <frame> in a sprite"},
        {package("<clip id='C' frames='1'><button name='b'/></clip>"),
         "art package \"bad\": clip \"C\": unknown element <button> in a clip"},
        {package("<sprite id='S'><text name='t'>Min<b>imum</b></text></sprite>"),
         "art package \"bad\": sprite \"S\" / text \"t\": unknown element <b> inside <text>"},
    });
}

TEST(MalformedPackageTest, KeyframesLieInTheClipInOrderAndPlaceDeclaredChildrenOnce) {
    const std::string at = "art package \"bad\": clip \"C\"";
    expectErrors({
        {package("<clip id='C'/>"), at + ": attribute \"frames\" is missing"},
        {package("<clip id='C' frames='0'/>"), at + ": attribute \"frames\" must be from 1 to 65535, not 0"},
        {clip("<frame index='4'/>"), at + " / frame \"4\": attribute \"index\" must be from 1 to 3, not 4"},
        {clip("<frame/>"), at + " / frame: attribute \"index\" is missing"},
        {clip("<frame index='2'/><frame index='1'/>"),
         at + " / frame \"1\": comes after frame 2; keyframes are given once each, in order"},
        {clip("<frame index='2'/><frame index='2'/>"),
         at + " / frame \"2\": comes after frame 2; keyframes are given once each, in order"},
        {clip("<frame index='1' label='Win'/><frame index='3' label='Win'/>"),
         at + " / frame \"3\": label \"Win\" is on an earlier frame"},
        {clip("<frame index='1'><place name='ghost'/></frame>"),
         at + " / frame \"1\" / place \"ghost\": places \"ghost\", which the clip does not declare"},
        {clip("<frame index='1'><place name='dot'/><place name='dot' x='3'/></frame>"),
         at + " / frame \"1\" / place \"dot\": places \"dot\" a second time on the frame"},
        {clip("<frame index='1'><shape name='inline'/></frame>"),
         at + " / frame \"1\": unknown element <shape> in a frame"},
        {clip("<frame index='1'><place name='dot' alpha='2'/></frame>"),
         at + " / frame \"1\" / place \"dot\": attribute \"alpha\" must be from 0 to 1, not 2"},
    });
}

TEST(MalformedPackageTest, ShapesDrawWithKnownCommandsAndSoundGeometry) {
    const std::string at = "art package \"bad\": sprite \"S\" / shape \"s\"";
    expectErrors({
        {shape("<triangle/>"), at + ": unknown element <triangle> in a shape"},
        {shape("<rect width='-3' height='2'/>"),
         at + " / rect: attribute \"width\" must be at least 0, not -3"},
        {shape("<rect width='3'/>"), at + " / rect: attribute \"height\" is missing"},
        {shape("<circle radius='-1'/>"), at + " / circle: attribute \"radius\" must be at least 0, not -1"},
        {shape("<roundRect width='3' height='3'/>"),
         at + " / roundRect: attribute \"ellipseWidth\" is missing"},
        {shape("<lineTo x='1'/>"), at + " / lineTo: attribute \"y\" is missing"},
        {shape("<curveTo controlX='1' controlY='1' anchorX='2'/>"),
         at + " / curveTo: attribute \"anchorY\" is missing"},
        {shape("<fill color='0xFF' alpha='-0.1'/>"),
         at + " / fill: attribute \"alpha\" must be from 0 to 1, not -0.1"},
        {shape("<line color='0xFF'/>"), at + " / line: attribute \"thickness\" is missing"},
        {shape("<endFill color='0'/>"), at + " / endFill: unknown attribute \"color\" on <endFill>"},
        {shape("<noLine thickness='1'/>"), at + " / noLine: unknown attribute \"thickness\" on <noLine>"},
        {shape("<rect width='1' height='1'><rect width='1' height='1'/></rect>"),
         at + " / rect: unknown element <rect> inside <rect>"},
    });
}

TEST(MalformedPackageTest, GradientsHaveMatchingStopsWithRisingRatios) {
    const std::string at = "art package \"bad\": sprite \"S\" / shape \"s\" / gradientFill: ";
    const auto gradient = [](std::string_view attributes) {
        return shape("<gradientFill width='10' height='10' " + std::string(attributes) + "/>");
    };
    expectErrors({
        {gradient("type='conic' colors='0,1' alphas='1,1' ratios='0,255'"),
         at + "attribute \"type\" must be one of linear, radial, not \"conic\""},
        {gradient("colors='0,1' alphas='1,1' ratios='0,255'"),
         at + "attribute \"type\" is missing; it is one of linear, radial"},
        {gradient("type='linear' colors='0,1,2' alphas='1,1' ratios='0,255'"),
         at + "needs as many colors as alphas and ratios"},
        {gradient("type='linear' colors='0,1' alphas='1,1' ratios='0'"),
         at + "needs as many colors as alphas and ratios"},
        {gradient("type='linear' colors='' alphas='1' ratios='0'"),
         at + "item 1 of attribute \"colors\" is empty"},
        {gradient("type='radial' colors='0,1' alphas='1,1' ratios='200,100'"),
         at + "ratios must not fall, yet 100 follows 200"},
        {gradient("type='radial' colors='0,1' alphas='1,1' ratios='0,300'"),
         at + "item 2 of attribute \"ratios\" must be from 0 to 255, not 300"},
        {gradient("type='radial' colors='0,,1' alphas='1,1,1' ratios='0,1,2'"),
         at + "item 2 of attribute \"colors\" is empty"},
        {gradient("type='radial' colors='0,red' alphas='1,1' ratios='0,255'"),
         at + "item 2 of attribute \"colors\" is not a finite number: \"red\""},
        {shape("<gradientFill type='linear' colors='0,1' alphas='1,1' ratios='0,255' height='3'/>"),
         at + "attribute \"width\" is missing"},
        // Refused when read, not when the shape is made.
        {gradient("type='linear' colors='0,1' alphas='1,1' ratios='0,255' rotation='1e308'"),
         at + "attribute \"rotation\" must be from -3600 to 3600, not 1e+308"},
        {shape("<gradientFill type='linear' colors='0,1' alphas='1,1' ratios='0,255' width='1e308' height='1' "
               "x='1.7e308'/>"),
         at + "x, y, width, height and rotation give a gradient box too large to draw"},
    });
    EXPECT_EQ(readError(gradient("type='linear' colors='0,1' alphas='1,1' ratios='0,255' rotation='-3600'")), "");
}

TEST(MalformedPackageTest, BitmapsNeedDecodablePngDataOfTheStatedSize) {
    const std::string at = "art package \"bad\": bitmap \"B\": ";
    expectErrors({
        {package("<bitmap id='B'/>"), at + "needs a \"file\" or embedded base64 PNG data"},
        {package("<bitmap id='B' file='chip.png'>iVBORw0K</bitmap>"),
         at + "has both a \"file\" and embedded PNG data"},
        {package("<bitmap id='B'>iVBOR*w0K</bitmap>"), at + "embedded PNG data is not valid base64"},
        {package("<bitmap id='B'>aGVsbG8gd29ybGQ=</bitmap>"),
         at + "embedded PNG: not readable PNG data (Not a PNG file)"},
        {package("<bitmap id='B' file='deal.wav'/>"),
         at + "file \"deal.wav\": not readable PNG data (Not a PNG file)"},
        {package("<bitmap id='B' file='nope.png'/>"),
         at + "file \"nope.png\" is not in the package's folder " +
             std::filesystem::canonical(art_test::tableFolder()).string()},
        {package("<bitmap id='B' file='chip.png' width='5'/>"),
         at + "attribute \"width\" is 5 but the PNG's width is 4"},
        {package("<bitmap id='B' file='chip.png' height='2'/>"),
         at + "attribute \"height\" is 2 but the PNG's height is 4"},
        {package("<bitmap id='B' file='chip.png' smoothing='1'/>"),
         at + "attribute \"smoothing\" must be one of true, false, not \"1\""},
    });
}

TEST(MalformedPackageTest, SoundsDocumentsAndLoadInformationAreChecked) {
    expectErrors({
        {package("<sound id='D' duration='1'/>"),
         "art package \"bad\": sound \"D\": attribute \"file\" is missing"},
        {package("<sound id='D' file='deal.mp3' duration='1'/>"),
         "art package \"bad\": sound \"D\": file \"deal.mp3\" is not in the package's folder " +
             std::filesystem::canonical(art_test::tableFolder()).string()},
        {package("<sound id='D' file='deal.wav'/>"),
         "art package \"bad\": sound \"D\": attribute \"duration\" is missing"},
        {package("<document id='X'/>"), "art package \"bad\": document \"X\": holds no element"},
        {package("<document id='X'><a/><b/></document>"),
         "art package \"bad\": document \"X\": holds more than one element; wrap them in one"},
        {package("<loadInfo><sound symbol='Nope'/></loadInfo>"),
         "art package \"bad\": loadInfo / sound \"Nope\": refers to unknown symbol \"Nope\""},
        {package("<bitmap id='B' file='chip.png'/><loadInfo><sound symbol='B'/></loadInfo>"),
         "art package \"bad\": loadInfo / sound \"B\": refers to bitmap \"B\"; it must be a sound"},
        {package("<sound id='D' file='deal.wav' duration='1'/><loadInfo><sound symbol='D'/><sound "
                 "symbol='D'/></loadInfo>"),
         "art package \"bad\": loadInfo / sound \"D\": lists the sound a second time"},
        {package("<loadInfo><entry key='k' value='1'/><entry key='k'/></loadInfo>"),
         "art package \"bad\": loadInfo / entry \"k\": the key is given twice"},
        {package("<loadInfo><group/></loadInfo>"),
         "art package \"bad\": loadInfo / group: unknown element <group> in <loadInfo>"},
    });
}

}  // namespace
}  // namespace platform::art
