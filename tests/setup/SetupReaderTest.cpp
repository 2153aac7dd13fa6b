/*
 * Checks SetupReader, which reads the screens and the composition size from a host setup file in
 * XML. Each helper writes its XML to a TemporaryXmlFile and passes that file to readScreenSetup or
 * readCompositionSize. setupWith, screenWith and layersWith wrap a fragment in the ScreenSetup,
 * screens, Screen and layers elements that a readable setup needs. readSlice and namesOf shrink a
 * result to one slice or one line of text, so each table case needs a single expectation. Across
 * the cases, element names match without regard to case, while the name attributes of Params and
 * Param must match exactly.
 */
#include "setup/SetupReader.h"

#include "PointLists.h"
#include "support/TemporaryXmlFile.h"

#include <gtest/gtest.h>

namespace
{
    juce::Array<Screen> readScreens (const juce::String& xml)
    {
        TemporaryXmlFile file (xml);
        return SetupReader::readScreenSetup (file.getFile());
    }

    CompositionSize readSize (const juce::String& xml)
    {
        TemporaryXmlFile file (xml);
        return SetupReader::readCompositionSize (file.getFile());
    }

    juce::String setupWith (const juce::String& screens)
    {
        return "<ScreenSetup name=\"ScreenSetup\"><screens>" + screens + "</screens></ScreenSetup>";
    }

    juce::String screenWith (const juce::String& children)
    {
        return "<Screen name=\"Screen\" uniqueId=\"1\">" + children + "</Screen>";
    }

    juce::String layersWith (const juce::String& layers)
    {
        return setupWith (screenWith ("<layers>" + layers + "</layers>"));
    }

    // The one slice of a setup with one screen, or a default slice after a failure.
    Slice readSlice (const juce::String& layer)
    {
        const auto screens = readScreens (layersWith (layer));

        // ADD_FAILURE does not stop the test, so returning a default slice lets the caller's
        // checks run on, and each failure names its layer.
        if (screens.size() != 1 || screens[0].slices.size() != 1)
        {
            ADD_FAILURE() << "expected one slice from " << layer;
            return {};
        }

        return screens[0].slices[0];
    }

    juce::String namesOf (const juce::Array<Screen>& screens)
    {
        juce::StringArray names;

        for (const auto& screen : screens)
        {
            juce::StringArray slices;

            for (const auto& slice : screen.slices)
                slices.add (slice.name);

            // A screen becomes its name, its id and its slice names, so screen A with id 1 and
            // slice a1 gives A1(a1).
            names.add (screen.name + juce::String (screen.uniqueId) + "(" + slices.joinIntoString (",") + ")");
        }

        return names.joinIntoString (" ");
    }

    // Screen A has one Slice named through its Common group's Name parameter and DmxScreen B has
    // no layers, so a match with A1(a1) B2() shows that both kinds of screen were read.
    const juce::String twoScreens = "<Screen name=\"A\" uniqueId=\"1\"><layers><Slice><Params name=\"Common\">"
                                    "<Param name=\"Name\" value=\"a1\"/></Params></Slice></layers></Screen>"
                                    "<DmxScreen name=\"B\" uniqueId=\"2\"/>";
}

TEST (SetupReaderTest, findsTheSetupAtTheRootOrOneLevelBelowIt)
{
    const auto expected = "A1(a1) B2()";

    // The setup is found at the root or just under it, with or without a declaration and CRLF line
    // ends, and SCREENSETUP and Screens match though their case differs. In the third form the
    // first screens element wins, and the screen named ignored in the later one is not read.
    const char* readable[] = {
        "<ScreenSetup><screens>%</screens></ScreenSetup>",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<XmlState name=\"2 Faces\">\r\n\t<versionInfo/>\r\n"
        "\t<ScreenSetup name=\"ScreenSetup\">\r\n\t\t<screens>%</screens>\r\n\t</ScreenSetup>\r\n</XmlState>\r\n",
        "<SCREENSETUP><Screens>%</Screens><screens><Screen name=\"ignored\"/></screens></SCREENSETUP>",
    };

    for (const auto* form : readable)
        EXPECT_EQ (namesOf (readScreens (juce::String (form).replace ("%", twoScreens))), expected) << form;

    // Each of these reads as no screens: a setup two levels down, a root of another name, a setup
    // without screens or with an empty one, XML that is not closed, and an empty file.
    const char* unreadable[] = {
        "<XmlState><Presets><ScreenSetup><screens>%</screens></ScreenSetup></Presets></XmlState>",
        "<Other><screens>%</screens></Other>",
        "<ScreenSetup name=\"ScreenSetup\" presetFile=\"2 Faces\"><versionInfo/></ScreenSetup>",
        "<ScreenSetup><screens/></ScreenSetup>",
        "<ScreenSetup><screens>%</screens>",
        "",
    };

    for (const auto* form : unreadable)
        EXPECT_TRUE (readScreens (juce::String (form).replace ("%", twoScreens)).isEmpty()) << form;

    // A file with no path and a folder both give an empty list too.
    EXPECT_TRUE (SetupReader::readScreenSetup (juce::File()).isEmpty());
    EXPECT_TRUE (SetupReader::readScreenSetup (juce::File::getCurrentWorkingDirectory()).isEmpty());
}

TEST (SetupReaderTest, keepsFileOrderAndSkipsOtherKindsOfScreensAndLayers)
{
    const auto screens =
        readScreens (setupWith ("<Screen name=\"A\" uniqueId=\"1\"><layers>"
                                "<Slice uniqueId=\"11\"/><Mask uniqueId=\"12\"/><Polygon uniqueId=\"13\"/>"
                                "<ScreenGuide/><DmxSlice uniqueId=\"14\"/><slice uniqueId=\"15\"/>"
                                "</layers><layers><Slice uniqueId=\"16\"/></layers></Screen>"
                                "<Mask name=\"M\"/><Guide/>"
                                "<dmxscreen name=\"B\" uniqueId=\"-2\"/><Screen/>"));

    // Of the five elements under screens, Mask and Guide are skipped and the rest keep their file
    // order; the bare Screen gets id 0 and an empty name.
    ASSERT_EQ (screens.size(), 3);
    EXPECT_EQ (screens[1].name, "B");
    EXPECT_EQ (screens[1].uniqueId, -2);
    EXPECT_EQ (screens[2].uniqueId, 0);
    EXPECT_TRUE (screens[2].name.isEmpty());

    juce::Array<juce::int64> ids;

    for (const auto& slice : screens[0].slices)
        ids.add (slice.uniqueId);

    // From the first layers element, Mask and ScreenGuide are skipped while Slice, Polygon,
    // DmxSlice and lower-case slice are kept; slice 16 in a second layers element is not read.
    EXPECT_EQ (ids, juce::Array<juce::int64> ({ 11, 13, 14, 15 }));
}

TEST (SetupReaderTest, screenIsHiddenByTheLastHiddenParameterOfItsFirstParams)
{
    // A Hidden Param in the screen's first Params hides the screen when its value reads as a
    // non-zero number, with leading spaces allowed, so " 2" hides and "yes" does not. A missing
    // value, a ParamChoice or the name hidden in lower case leaves the screen shown. The last
    // Hidden wins, and a Hidden in a second Params is ignored even when the first Params is empty.
    const struct
    {
        const char* params;
        bool enabled;
    } cases[] = {
        { "", true },
        { "<Params><Param name=\"Hidden\" value=\"1\"/></Params>", false },
        { "<Params><Param name=\"Hidden\" value=\"0\"/></Params>", true },
        { "<Params><Param name=\"Hidden\"/></Params>", true },
        { "<Params><Param name=\"Hidden\" value=\" 2\"/></Params>", false },
        { "<Params><Param name=\"Hidden\" value=\"yes\"/></Params>", true },
        { "<Params><Param name=\"hidden\" value=\"1\"/></Params>", true },
        { "<Params><ParamChoice name=\"Hidden\" value=\"1\"/></Params>", true },
        { "<Params><Param name=\"Hidden\" value=\"1\"/><Param name=\"Hidden\" value=\"0\"/></Params>", true },
        { "<Params><Param name=\"Hidden\" value=\"0\"/><Param name=\"Hidden\" value=\"1\"/></Params>", false },
        { "<Params/><Params><Param name=\"Hidden\" value=\"1\"/></Params>", true },
        { "<params><param name=\"Hidden\" value=\"1\"/></params>", false },
    };

    for (const auto& c : cases)
    {
        const auto screens = readScreens (setupWith (screenWith (c.params)));
        ASSERT_EQ (screens.size(), 1) << c.params;
        EXPECT_EQ (screens[0].enabled, c.enabled) << c.params;
    }
}

TEST (SetupReaderTest, sliceParametersComeFromTheirGroups)
{
    // Name and Enabled come from the Common group and Flip from the Output group, with a later
    // value winning. A Name without a value gives Slice while no Name gives an empty name, and an
    // Enabled without a value keeps the slice on. A group named common in lower case, a
    // ParamChoice for Name and a Flip outside Output are ignored. Fixture is read only from a
    // ParamChoice in the Input group of a DmxSlice, not of a Slice.
    const struct
    {
        const char* layer;
        const char* name;
        bool enabled;
        int flip;
        const char* fixture;
    } cases[] = {
        { "<Slice/>", "", true, 0, "" },
        { "<Slice><Params name=\"Common\"><Param name=\"Name\" value=\"Left\"/></Params></Slice>", "Left", true, 0,
          "" },
        { "<Slice><Params name=\"Common\"><Param name=\"Name\"/></Params></Slice>", "Slice", true, 0, "" },
        { "<Slice><Params name=\"Common\"><Param name=\"Name\" value=\"a\"/></Params>"
          "<Params name=\"Common\"><Param name=\"Name\" value=\"b\"/></Params></Slice>",
          "b", true, 0, "" },
        { "<Slice><Params name=\"Common\"><Param name=\"Enabled\" value=\"0\"/></Params></Slice>", "", false, 0, "" },
        { "<Slice><Params name=\"Common\"><Param name=\"Enabled\"/></Params></Slice>", "", true, 0, "" },
        { "<Slice><Params name=\"Common\"><Param name=\"Enabled\" value=\"0\"/><Param name=\"Enabled\" value=\"3\"/>"
          "</Params></Slice>",
          "", true, 0, "" },
        { "<Slice><Params name=\"common\"><Param name=\"Name\" value=\"x\"/><Param name=\"Enabled\" value=\"0\"/>"
          "</Params></Slice>",
          "", true, 0, "" },
        { "<Slice><Params name=\"Common\"><ParamChoice name=\"Name\" value=\"x\"/></Params></Slice>", "", true, 0, "" },
        { "<Slice><Params name=\"Output\"><Param name=\"Flip\" value=\"3\"/></Params></Slice>", "", true, 3, "" },
        { "<Slice><Params name=\"Output\"><Param name=\"Flip\"/></Params></Slice>", "", true, 0, "" },
        { "<Slice><Params name=\"Common\"><Param name=\"Flip\" value=\"3\"/></Params></Slice>", "", true, 0, "" },
        { "<Slice><Params name=\"Input\"><ParamChoice name=\"Fixture\" value=\"f1\"/></Params></Slice>", "", true, 0,
          "" },
        { "<DmxSlice><Params name=\"Input\"><ParamChoice name=\"Fixture\" value=\"f1\"/></Params></DmxSlice>", "", true,
          0, "f1" },
        { "<DmxSlice><Params name=\"Input\"><Param name=\"Fixture\"/></Params></DmxSlice>", "", true, 0, "" },
        { "<DmxSlice><Params name=\"Common\"><Param name=\"Name\" value=\"1 - 4 RGBW\"/></Params>"
          "<Params name=\"Input\"><ParamChoice name=\"Fixture\" value=\"d4\"/></Params>"
          "<Params name=\"Output\"><Param name=\"Flip\" value=\"1\"/></Params></DmxSlice>",
          "1 - 4 RGBW", true, 1, "d4" },
    };

    for (const auto& c : cases)
    {
        const auto slice = readSlice (c.layer);
        EXPECT_EQ (slice.name, c.name) << c.layer;
        EXPECT_EQ (slice.enabled, c.enabled) << c.layer;
        EXPECT_EQ (slice.flip, c.flip) << c.layer;
        EXPECT_EQ (slice.fixture, c.fixture) << c.layer;
    }
}

TEST (SetupReaderTest, rectanglesAndOutlinesGiveTheSlicePoints)
{
    // Only the first InputRect is read, taking its orientation attribute and its v children, so
    // the w child and the second InputRect add nothing. InputContour points become the mask and
    // OutputContour points the output contour, and segments and closed leave the points as they
    // are.
    const struct
    {
        const char* children;
        PointList inputRect;
        float inputOrientation;
        PointList mask, outputRect;
        float outputOrientation;
        PointList outputContour;
    } cases[] = {
        { "<InputRect orientation=\"-1.57077\"><v x=\"0\" y=\"0\"/><v x=\"3840\" y=\"0\"/><v x=\"3840\" y=\"2160\"/>"
          "<v x=\"0\" y=\"2160\"/></InputRect>"
          "<OutputRect orientation=\"1.5\"><v x=\"0.5\" y=\"-0.5\"/><w x=\"9\" y=\"9\"/></OutputRect>"
          "<InputRect><v x=\"7\" y=\"7\"/></InputRect>",
          { { 0, 0 }, { 3840, 0 }, { 3840, 2160 }, { 0, 2160 } },
          -1.57077f,
          {},
          { { 0.5f, -0.5f } },
          1.5f,
          {} },
        { "<InputContour closed=\"1\"><points><v x=\"1\" y=\"1\"/><v x=\"2\" y=\"1\"/><v x=\"3\" y=\"2\"/>"
          "<v x=\"2\" y=\"3\"/><v x=\"1\" y=\"2\"/></points><segments>LLLLL</segments></InputContour>"
          "<OutputContour><points><v x=\"5\" y=\"5\"/></points></OutputContour>",
          {},
          0,
          { { 1, 1 }, { 2, 1 }, { 3, 2 }, { 2, 3 }, { 1, 2 } },
          {},
          0,
          { { 5, 5 } } },
        { "<InputContour><points><v x=\"9\" y=\"9\"/></points></InputContour>"
          "<SliceMask><Params name=\"Input Mask\"/><ShapeObject><Rect/><Shape><Contour closed=\"1\"><points>"
          "<v x=\"1\" y=\"2\"/><v x=\"3\" y=\"4\"/></points><segments>CC</segments></Contour></Shape></ShapeObject>"
          "</SliceMask>",
          {},
          0,
          { { 1, 2 }, { 3, 4 }, { 9, 9 } },
          {},
          0,
          {} },
        { "<SliceMask><ShapeObject><Contour><points><v x=\"1\" y=\"2\"/></points></Contour></ShapeObject></SliceMask>"
          "<InputContour><v x=\"1\" y=\"1\"/></InputContour>"
          "<Warper><BezierWarper><vertices><v x=\"4\" y=\"4\"/></vertices></BezierWarper></Warper>",
          {},
          0,
          {},
          {},
          0,
          {} },
        { "<inputrect orientation=\"oops\"><V x=\"1.25\"/><v y=\"2\"/><v x=\"nan\" y=\"1e99\"/></inputrect>",
          { { 1.25f, 0 }, { 0, 2 }, { 0, 0 } },
          0,
          {},
          {},
          0,
          {} },
    };

    // In the third case the SliceMask contour, reached through ShapeObject, Shape and Contour,
    // comes before the InputContour points though it follows them in the file. The fourth case
    // reads nothing, since its contour lacks Shape, its InputContour lacks points and Warper
    // vertices are skipped. The fifth shows that lower-case names still match and that missing,
    // nan or out-of-range numbers and a bad orientation read as 0.
    for (const auto& c : cases)
    {
        // A Polygon layer is used because it is one of the kinds that yield a slice.
        const auto slice = readSlice ("<Polygon>" + juce::String (c.children) + "</Polygon>");
        EXPECT_EQ (slice.inputRect, toPoints (c.inputRect)) << c.children;
        EXPECT_EQ (slice.inputOrientation, c.inputOrientation) << c.children;
        EXPECT_EQ (slice.mask, toPoints (c.mask)) << c.children;
        EXPECT_EQ (slice.outputRect, toPoints (c.outputRect)) << c.children;
        EXPECT_EQ (slice.outputOrientation, c.outputOrientation) << c.children;
        EXPECT_EQ (slice.outputContour, toPoints (c.outputContour)) << c.children;
    }
}

TEST (SetupReaderTest, readsIdsAsSixtyFourBitIntegers)
{
    // The screen id needs more than 32 bits and the smallest int64 is read exactly. " 42abc" gives
    // 42, since leading spaces and trailing text are skipped, "1e5" gives 1 because no exponent is
    // read, and a missing id gives 0.
    const auto screens =
        readScreens (setupWith ("<Screen uniqueId=\"1784373714049\"><layers>"
                                "<Slice uniqueId=\"-9223372036854775808\"/><Slice uniqueId=\" 42abc\"/>"
                                "<Slice uniqueId=\"1e5\"/><Slice/></layers></Screen>"));

    ASSERT_EQ (screens.size(), 1);
    EXPECT_EQ (screens[0].uniqueId, 1784373714049);

    juce::Array<juce::int64> ids;

    for (const auto& slice : screens[0].slices)
        ids.add (slice.uniqueId);

    EXPECT_EQ (ids, juce::Array<juce::int64> ({ std::numeric_limits<juce::int64>::min(), 42, 1, 0 }));
}

TEST (SetupReaderTest, outputSizeComesFromTheFirstElementOfTheOutputDevice)
{
    // The width and height come from the first child element of the first OutputDevice, whatever
    // its tag and attribute order. Text before that child is skipped and a missing attribute gives
    // 0. Attributes on OutputDevice itself, a second OutputDevice after an empty one, and no
    // OutputDevice at all each give 0 by 0.
    const struct
    {
        const char* children;
        Screen::Resolution expected;
    } cases[] = {
        { "<OutputDevice><OutputDeviceVirtual width=\"800\" height=\"600\"/><Other width=\"1\" height=\"1\"/>"
          "</OutputDevice>",
          { 800, 600 } },
        { "<OutputDevice>text<OutputDeviceNDI height=\"1920\" width=\"1200\"/></OutputDevice>", { 1200, 1920 } },
        { "<OutputDevice><OutputDeviceDisplay width=\"1920\"/></OutputDevice>", { 1920, 0 } },
        { "<OutputDevice><OutputDeviceDmx name=\"Lumiverse\"/></OutputDevice>", { 0, 0 } },
        { "<OutputDevice width=\"1\" height=\"1\"/>", { 0, 0 } },
        { "<OutputDevice/><OutputDevice><OutputDeviceVirtual width=\"8\" height=\"6\"/></OutputDevice>", { 0, 0 } },
        { "", { 0, 0 } },
    };

    for (const auto& c : cases)
    {
        const auto screens = readScreens (setupWith (screenWith (c.children)));
        ASSERT_EQ (screens.size(), 1) << c.children;
        EXPECT_EQ (screens[0].outputRes, c.expected) << c.children;
    }
}

TEST (SetupReaderTest, compositionSizeDefaultsAttributeByAttribute)
{
    // Without the element the size is 1920 by 1080, and each missing attribute falls back on its
    // own, so width alone gives 3840 by 1080. An attribute that is present but empty, not a number
    // or too large for an int gives 0, and a negative value is kept.
    const struct
    {
        const char* xml;
        CompositionSize expected;
    } cases[] = {
        { "<ScreenSetup><CurrentCompositionTextureSize width=\"560\" height=\"70\"/></ScreenSetup>", { 560, 70 } },
        { "<XmlState><ScreenSetup><CurrentCompositionTextureSize width=\"4000\" height=\"8800\"/></ScreenSetup>"
          "</XmlState>",
          { 4000, 8800 } },
        { "<ScreenSetup><CurrentCompositionTextureSize width=\"3840\"/></ScreenSetup>", { 3840, 1080 } },
        { "<ScreenSetup><currentcompositiontexturesize height=\"2160\"/></ScreenSetup>", { 1920, 2160 } },
        { "<ScreenSetup><CurrentCompositionTextureSize width=\"\" height=\"wide\"/></ScreenSetup>", { 0, 0 } },
        { "<ScreenSetup><CurrentCompositionTextureSize width=\"99999999999\" height=\"-5\"/></ScreenSetup>",
          { 0, -5 } },
        { "<ScreenSetup><CurrentCompositionTextureSize width=\"1\" height=\"2\"/>"
          "<ScreenSetup><CurrentCompositionTextureSize width=\"3\" height=\"4\"/></ScreenSetup></ScreenSetup>",
          { 3, 4 } },
        { "<ScreenSetup><ScreenSetup/><CurrentCompositionTextureSize width=\"3\" height=\"4\"/></ScreenSetup>",
          { 1920, 1080 } },
        { "<ScreenSetup name=\"ScreenSetup\" presetFile=\"2 Faces\"/>", { 1920, 1080 } },
        { "<XmlState><Other><CurrentCompositionTextureSize width=\"3\" height=\"4\"/></Other></XmlState>",
          { 1920, 1080 } },
        { "<ScreenSetup><CurrentCompositionTextureSize width=\"3\" height=\"4\"/>", { 1920, 1080 } },
        { "", { 1920, 1080 } },
    };

    // A setup just under the root is found as it is for screens. A ScreenSetup nested in the root
    // one is where the size is taken: 3 by 4 inside wins over 1 by 2 outside, and an empty nested
    // one gives the default though the outer one holds 3 by 4. A setup under another element,
    // unclosed XML or an empty file also gives the default.
    for (const auto& c : cases)
        EXPECT_EQ (readSize (c.xml), c.expected) << c.xml;

    // A file with no path gives defaultCompositionSize too.
    EXPECT_EQ (SetupReader::readCompositionSize (juce::File()), SetupReader::defaultCompositionSize);
}
