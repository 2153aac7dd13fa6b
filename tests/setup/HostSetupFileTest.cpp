/*
 * Checks that HostSetupFile reads host setups as today's reading does: each file passes through
 * expectReadAsToday, and the host-shaped files also go through expectLinkedAsToday and direct
 * checks of their values. Small hand-written files each exercise one rule, while the test writers'
 * setups and the demo setup cover whole files. The string helpers nest a fragment inside a setup,
 * a screen or a layer list, so each case writes only what it varies. The last tests check how
 * values are decoded and which textual forms and encodings read as the framework's parser reads
 * them.
 */
#include "HostFiles.h"
#include "SetupReadings.h"

#include "support/HostSetupWriter.h"

namespace
{
    juce::String setupWith (const juce::String& screens)
    {
        // The smallest nesting, ScreenSetup around screens, with no XmlState and no composition
        // size.
        return "<ScreenSetup name=\"ScreenSetup\"><screens>" + screens + "</screens></ScreenSetup>";
    }

    juce::String screenWith (const juce::String& children)
    {
        // One screen with uniqueId 1; the children go straight inside it.
        return setupWith ("<Screen name=\"Screen\" uniqueId=\"1\">" + children + "</Screen>");
    }

    juce::String layerWith (const juce::String& layer)
    {
        return screenWith ("<layers>" + layer + "</layers>");
    }

    juce::String hidden (const char* value)
    {
        // The value is written as given, so a case can try " 2" with its space.
        return "<Param name=\"Hidden\" value=\"" + juce::String (value) + "\"/>";
    }

    juce::String groupWith (const char* group, const char* tag, const char* name, const char* value)
    {
        // Example: groupWith ("Common", "Param", "Name", "a") gives <Params name="Common"><Param
        // name="Name" value="a"/></Params>; a null value leaves the value attribute out.
        return "<Params name=\"" + juce::String (group) + "\"><" + tag + " name=\"" + name + "\""
               + (value != nullptr ? " value=\"" + juce::String (value) + "\"" : juce::String()) + "/></Params>";
    }
}

// Every rule of the setup reader, each in a file of its own, read both ways.
TEST (HostSetupFileTest, readsWhatTheSetupReaderReadsByEachOfItsRules)
{
    // Two screens of different kinds, the first holding one named slice, reused so the placement
    // cases below differ only in what surrounds them.
    const juce::String twoScreens = "<Screen name=\"A\" uniqueId=\"1\"><layers><Slice><Params name=\"Common\">"
                                    "<Param name=\"Name\" value=\"a1\"/></Params></Slice></layers></Screen>"
                                    "<DmxScreen name=\"B\" uniqueId=\"2\"/>";

    // Each entry is a whole file that varies one thing. The cases cover letter case, nesting and
    // the root that hold the setup, each kind of layer and screen, repeated or misspelt
    // parameters, broken numbers and ids, output devices, duplicate composition sizes and stray
    // text. No value is stated here: each must read as today does.
    const juce::String files[] = {
        // Where the setup is, and where it is not.
        "<ScreenSetup><screens>" + twoScreens + "</screens></ScreenSetup>",
        "<?xml version=\"1.0\"?>\r\n<XmlState>\r\n\t<ScreenSetup>\r\n\t\t<screens>" + twoScreens
            + "</screens>\r\n\t</ScreenSetup>\r\n</XmlState>\r\n",
        "<SCREENSETUP><Screens>" + twoScreens + "</Screens><screens><Screen name=\"x\"/></screens></SCREENSETUP>",
        "<XmlState><Presets><ScreenSetup><screens>" + twoScreens + "</screens></ScreenSetup></Presets></XmlState>",
        "<Other><screens>" + twoScreens + "</screens></Other>",
        "<ScreenSetup><screens/></ScreenSetup>",
        "<ScreenSetup><screens>" + twoScreens + "</screens>",
        "",
        // Kinds of screens and layers, in file order.
        setupWith ("<Screen name=\"A\" uniqueId=\"1\"><layers><Slice uniqueId=\"11\"/><Mask uniqueId=\"12\"/>"
                   "<Polygon uniqueId=\"13\"/><ScreenGuide/><DmxSlice uniqueId=\"14\"/><slice uniqueId=\"15\"/>"
                   "</layers><layers><Slice uniqueId=\"16\"/></layers></Screen><Mask name=\"M\"/><Guide/>"
                   "<dmxscreen name=\"B\" uniqueId=\"-2\"/><Screen/>"),
        // Hidden screens.
        screenWith ("<Params>" + hidden ("1") + "</Params>"),
        screenWith ("<Params>" + hidden ("0") + hidden ("1") + "</Params>"),
        screenWith ("<Params>" + hidden ("1") + hidden ("0") + "</Params>"),
        screenWith ("<Params>" + hidden (" 2") + "</Params><Params>" + hidden ("0") + "</Params>"),
        screenWith ("<Params/><Params>" + hidden ("1") + "</Params>"),
        screenWith ("<params><param name=\"Hidden\" value=\"1\"/></params>"),
        screenWith ("<Params><Param name=\"hidden\" value=\"1\"/><ParamChoice name=\"Hidden\" value=\"1\"/>"
                    "<Param name=\"Hidden\"/></Params>"),
        // Slice parameters by group.
        layerWith ("<Slice>" + groupWith ("Common", "Param", "Name", "Left") + "</Slice>"),
        layerWith ("<Slice>" + groupWith ("Common", "Param", "Name", nullptr) + "</Slice>"),
        layerWith ("<Slice>" + groupWith ("Common", "Param", "Name", "a") + groupWith ("Common", "Param", "Name", "b")
                   + "</Slice>"),
        layerWith ("<Slice>" + groupWith ("Common", "Param", "Enabled", "0") + "</Slice>"),
        layerWith ("<Slice>" + groupWith ("Common", "Param", "Enabled", nullptr) + "</Slice>"),
        layerWith ("<Slice>" + groupWith ("common", "Param", "Enabled", "0")
                   + groupWith ("Common", "ParamChoice", "Name", "x") + "</Slice>"),
        layerWith ("<Slice>" + groupWith ("Output", "Param", "Flip", "3") + groupWith ("Common", "Param", "Flip", "2")
                   + "</Slice>"),
        layerWith ("<Slice>" + groupWith ("Output", "Param", "Flip", nullptr) + "</Slice>"),
        layerWith ("<Slice>" + groupWith ("Input", "ParamChoice", "Fixture", "f1") + "</Slice>"),
        layerWith ("<DmxSlice>" + groupWith ("Input", "ParamChoice", "Fixture", "f1") + "</DmxSlice>"),
        layerWith ("<DmxSlice>" + groupWith ("Input", "Param", "Fixture", nullptr) + "</DmxSlice>"),
        layerWith ("<DmxSlice>" + groupWith ("Input", "Other", "Fixture", "f2") + "</DmxSlice>"),
        // Rectangles, masks and contours.
        layerWith ("<Polygon><InputRect orientation=\"-1.57077\"><v x=\"0\" y=\"0\"/><v x=\"3840\" y=\"2160\"/>"
                   "</InputRect><OutputRect orientation=\"1.5\"><v x=\"0.5\" y=\"-0.5\"/><w x=\"9\" y=\"9\"/>"
                   "</OutputRect><InputRect><v x=\"7\" y=\"7\"/></InputRect></Polygon>"),
        layerWith ("<Polygon><InputContour closed=\"1\"><points><v x=\"1\" y=\"1\"/><v x=\"2\" y=\"1\"/></points>"
                   "<segments>LL</segments></InputContour><OutputContour><points><v x=\"5\" y=\"5\"/></points>"
                   "</OutputContour></Polygon>"),
        layerWith ("<Slice><InputContour><points><v x=\"9\" y=\"9\"/></points></InputContour><SliceMask>"
                   "<Params name=\"Input Mask\"/><ShapeObject><Rect/><Shape><Contour closed=\"1\"><points>"
                   "<v x=\"1\" y=\"2\"/><v x=\"3\" y=\"4\"/></points><segments>CC</segments></Contour></Shape>"
                   "</ShapeObject></SliceMask></Slice>"),
        layerWith ("<Slice><SliceMask><ShapeObject><Contour><points><v x=\"1\" y=\"2\"/></points></Contour>"
                   "</ShapeObject></SliceMask><InputContour><v x=\"1\" y=\"1\"/></InputContour></Slice>"),
        layerWith ("<Slice><inputrect orientation=\"oops\"><V x=\"1.25\"/><v y=\"2\"/><v x=\"nan\" y=\"1e99\"/>"
                   "<v x=\" -3.5e1 \" y=\"+.5\"/></inputrect></Slice>"),
        // Ids and numbers.
        setupWith ("<Screen uniqueId=\"1784373714049\"><layers><Slice uniqueId=\"-9223372036854775808\"/>"
                   "<Slice uniqueId=\" 42abc\"/><Slice uniqueId=\"1e5\"/><Slice uniqueId=\"99999999999999999999\"/>"
                   "<Slice/></layers></Screen>"),
        // Output devices.
        screenWith ("<OutputDevice><OutputDeviceVirtual width=\"800\" height=\"600\"/><Other width=\"1\"/>"
                    "</OutputDevice>"),
        screenWith ("<OutputDevice>text<OutputDeviceNDI height=\"1920\" width=\"1200\"/></OutputDevice>"),
        screenWith ("<OutputDevice><OutputDeviceDisplay width=\"1920\"/></OutputDevice>"),
        screenWith ("<OutputDevice width=\"1\" height=\"1\"/><OutputDevice><D width=\"8\"/></OutputDevice>"),
        screenWith ("<OutputDevice><D width=\"-99999999999\" height=\"4294967296\"/></OutputDevice>"),
        // Composition sizes.
        "<ScreenSetup><CurrentCompositionTextureSize width=\"3840\"/></ScreenSetup>",
        "<XmlState><ScreenSetup><currentcompositiontexturesize height=\"2160\"/></ScreenSetup></XmlState>",
        "<ScreenSetup><CurrentCompositionTextureSize width=\"\" height=\"wide\"/></ScreenSetup>",
        "<ScreenSetup><CurrentCompositionTextureSize width=\"99999999999\" height=\"-5\"/></ScreenSetup>",
        "<ScreenSetup><CurrentCompositionTextureSize width=\"1\" height=\"2\"/><ScreenSetup>"
        "<CurrentCompositionTextureSize width=\"3\" height=\"4\"/></ScreenSetup></ScreenSetup>",
        "<ScreenSetup><ScreenSetup/><CurrentCompositionTextureSize width=\"3\" height=\"4\"/></ScreenSetup>",
        "<XmlState><Other><CurrentCompositionTextureSize width=\"3\" height=\"4\"/></Other></XmlState>",
        // Text where elements belong.
        "<ScreenSetup>a<screens>b<Screen>c<Params>d</Params><layers>e<Slice>f<Params name=\"Common\">g</Params>"
        "<InputRect>h<v x=\"1\" y=\"2\">i</v></InputRect><SliceMask>j</SliceMask></Slice></layers>"
        "<OutputDevice>k</OutputDevice></Screen></screens></ScreenSetup>",
    };

    // Here the text itself is passed; the later tests pass a file they have already written.
    for (const auto& text : files)
        expectReadAsToday (text);
}

TEST (HostSetupFileTest, readsWhatTheSetupReaderReadsFromTheSetupsTheTestsWrite)
{
    using HostFiles::setup;

    // The test writers' setups at several sizes, HostFiles setups with hidden screens and another
    // composition size, preferences naming presets (also an empty name and one leading outside),
    // and the demo setup.
    const juce::String files[] = {
        HostSetupWriter::createSetup (1, 1),
        HostSetupWriter::createSetup (2, 6),
        HostSetupWriter::createSetup (5, 31),
        setup ({}),
        setup ({ { 1, { 11, 12 } }, { 2, { 21 }, true } }, 3840, 2160),
        setup ({ { 1, { 11 } }, { 2, { 21 }, true }, { 3, { 31 }, true }, { 4, { 41 } } }),
        "<XmlState name=\"AdvancedOutput\" presetFile=\"Main Stage\"/>",
        "<XmlState presetFile=\"\"/>",
        "<XmlState presetFile=\"../../Preferences/AdvancedOutput\"/>",
        juce::File (TORVEK_DEMO_SETUP).loadFileAsString(),
    };

    for (const auto& text : files)
        expectReadAsToday (text);
}

// Small files with the structures found in the host's own files.
namespace HostShapes
{
    juce::String param (const char* tag, const char* name, const char* type, const juce::String& value)
    {
        // Each parameter also carries a type and an empty default, so reading has to pass over
        // attributes it doesn't use.
        return juce::String ("<") + tag + " name=\"" + name + "\" T=\"" + type + "\" default=\"\" value=\"" + value
               + "\"/>";
    }

    juce::String group (const char* name, const juce::String& params)
    {
        return juce::String ("<Params name=\"") + name + "\">" + params + "</Params>";
    }

    // "x,y x,y ..." as v elements.
    juce::String vertices (const char* list)
    {
        juce::String text;

        // Example: "0,0 960,0" gives <v x="0" y="0"/><v x="960" y="0"/>; a token without a comma
        // would give the whole token as x and an empty y.
        for (const auto& point : juce::StringArray::fromTokens (list, false))
            text << "<v x=\"" << point.upToFirstOccurrenceOf (",", false, false) << "\" y=\""
                 << point.fromFirstOccurrenceOf (",", false, false) << "\"/>";

        return text;
    }

    juce::String rect (const char* tag, const char* orientation, const char* list)
    {
        return juce::String ("<") + tag + " orientation=\"" + orientation + "\">" + vertices (list) + "</" + tag + ">";
    }

    juce::String contour (const char* tag, const char* list, const char* segments)
    {
        // Always written with closed="1", and the segments string is given as written.
        return juce::String ("<") + tag + " closed=\"1\"><points>" + vertices (list) + "</points><segments>" + segments
               + "</segments></" + tag + ">";
    }

    juce::String sliceParams (const char* name, const char* enabled)
    {
        // The three groups a slice's parameters are read by: Name and Enabled in Common, a choice
        // in Input and Flip in Output.
        return group ("Common", param ("Param", "Name", "STRING", name) + param ("Param", "Enabled", "BOOL", enabled))
               + group ("Input", param ("ParamChoice", "Input Source", "STRING", "0:1"))
               + group ("Output", param ("Param", "Flip", "INT", "0"));
    }

    juce::String layer (const char* tag, const char* id, const juce::String& children)
    {
        return juce::String ("<") + tag + " uniqueId=\"" + id + "\">" + children + "</" + tag + ">";
    }

    juce::String screen (const char* tag, const char* name, const char* id, const char* hiddenValue,
                         const juce::String& layers, const juce::String& device)
    {
        // Each screen carries a Params group with Name, Enabled and Hidden, a guide, its layers
        // and one output device, in that order.
        return juce::String ("<") + tag + " name=\"" + name + "\" uniqueId=\"" + id + "\">"
               + group ("Params", param ("Param", "Name", "STRING", name) + param ("Param", "Enabled", "BOOL", "1")
                                      + param ("Param", "Hidden", "BOOL", hiddenValue))
               + "<guides><ScreenGuide name=\"ScreenGuide\" type=\"0\"/></guides><layers>" + layers
               + "</layers><OutputDevice>" + device + "</OutputDevice></" + tag + ">";
    }

    juce::String setupFile (int width, int height, const juce::String& screens)
    {
        // Surrounds the screens as a whole host file, with a declaration, version info, a params
        // group and a SoftEdging element beside them, so the size and the screens must be found
        // among other children.
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?><XmlState name=\"Show\"><versionInfo name=\"Host\" "
               "majorVersion=\"7\" minorVersion=\"22\" microVersion=\"9\" revision=\"47596\"/><ScreenSetup "
               "name=\"ScreenSetup\"><Params name=\"ScreenSetupParams\"/><CurrentCompositionTextureSize width=\""
               + juce::String (width) + "\" height=\"" + juce::String (height) + "\"/><screens>" + screens
               + "</screens><SoftEdging/></ScreenSetup></XmlState>";
    }

    // A square of side 1 centred on the origin, used as an output rectangle.
    const char* const unitSquare = "-0.5,-0.5 0.5,-0.5 0.5,0.5 -0.5,0.5";
    const char* const wideRect = "0,0 960,0 960,540 0,540";
}

TEST (HostSetupFileTest, readsTheStructuresOfTheHostsOwnFiles)
{
    using namespace HostShapes;

    const auto dmxSlice = [] (const char* id)
    {
        // Both DMX slices share the name and fixture, so the one at index 1 must still read "d4"
        // from its Input choice.
        return layer ("DmxSlice", id,
                      group ("Common", param ("Param", "Name", "STRING", "1 - 4 RGBW"))
                          + group ("Input", param ("ParamChoice", "Fixture", "STRING", "d4"))
                          + "<FixtureInstance name=\"d4\" channels=\"4\"/>"
                          + rect ("InputRect", "0", "0,0 70,0 70,10 0,10") + rect ("OutputRect", "0", unitSquare));
    };

    // Each case pairs a host-shaped file with checks of its values; the loop below also compares
    // it with today's reading and linking.
    const struct
    {
        const char* name;
        juce::String text;
        std::function<void (const HostSetupFile&)> check;
    } cases[] = {
        { "a DMX screen beside a screen",
          setupFile (560, 70,
                     screen ("DmxScreen", "Lumiverse 1", "1771326888348", "0", dmxSlice ("1") + dmxSlice ("2"),
                             "<OutputDeviceDmx name=\"Lumiverse\"/>")
                         + screen ("Screen", "Panels", "1771326888400", "0",
                                   layer ("Slice", "3", sliceParams ("Panel", "1") + rect ("InputRect", "0", wideRect)),
                                   "<OutputDeviceVirtual name=\"Virtual\" width=\"800\" height=\"600\"/>")),
          [] (const HostSetupFile& setup)
          {
              ASSERT_EQ (setup.getScreens().size(), 2);
              EXPECT_EQ (setup.getCompositionSize(), (CompositionSize { 560, 70 }));
              EXPECT_EQ (setup.getScreens()[0].slices[1].fixture, "d4");
              // The DMX output device has no width or height, so the resolution stays at its
              // default.
              EXPECT_EQ (setup.getScreens()[0].outputRes, Screen::Resolution {});
              EXPECT_EQ (setup.getScreens()[1].outputRes, (Screen::Resolution { 800, 600 }));
          } },
        { "hidden screens of polygons with contours",
          setupFile (1920, 1080,
                     screen ("Screen", "Head", "1666869875352", "1",
                             "<Polygon uniqueId=\"5\" IsVirgin=\"0\">" + sliceParams ("Face", "0")
                                 + rect ("InputRect", "0", wideRect) + rect ("OutputRect", "0", wideRect)
                                 + contour ("InputContour", "1,1 9,1 12,6 5,11 0,6", "LLLLL")
                                 + contour ("OutputContour", "2,2 8,2 8,8", "LLL") + "</Polygon>",
                             "<OutputDeviceDisplay name=\"Display\" width=\"3840\" height=\"2160\"/>")),
          [] (const HostSetupFile& setup)
          {
              ASSERT_EQ (setup.getScreens().size(), 1);
              // Hidden "1" reads as a disabled screen, and Enabled "0" in Common, checked next, as
              // a disabled slice.
              EXPECT_FALSE (setup.getScreens()[0].enabled);
              const auto polygon = setup.getScreens()[0].slices[0];
              EXPECT_FALSE (polygon.enabled);
              // The five points of the input contour give a mask of 5, and the output contour
              // keeps its own 3.
              EXPECT_EQ (polygon.mask.size(), 5);
              EXPECT_EQ (polygon.outputContour.size(), 3);
          } },
        { "a bezier slice mask beside mask layers, on NDI",
          setupFile (
              1920, 1080,
              screen ("Screen", "Eyes", "1759733470227", "0",
                      layer ("Slice", "7",
                             sliceParams ("Eye", "1") + rect ("InputRect", "0", wideRect) + "<SliceMask>"
                                 + group ("Input Mask", param ("Param", "Invert", "BOOL", "0"))
                                 + "<ShapeObject><Rect/><Shape>"
                                 + contour ("Contour", "0,0 1,0 2,0 3,1 3,2 3,3 2,4 1,4 0,4 -1,3 -1,2 -1,1", "CCCC")
                                 + "</Shape></ShapeObject></SliceMask>")
                          + layer ("Mask", "8", group ("Output", param ("Param", "Flip", "INT", "1"))),
                      "<OutputDeviceNDI name=\"NDI\" width=\"1200\" height=\"1920\"/>")),
          [] (const HostSetupFile& setup)
          {
              ASSERT_EQ (setup.getScreens().size(), 1);
              // The Mask layer with id 8 doesn't count as a slice, so only the Slice remains.
              ASSERT_EQ (setup.getScreens()[0].slices.size(), 1);
              // All twelve contour points form the mask, although the segments string has four
              // letters.
              EXPECT_EQ (setup.getScreens()[0].slices[0].mask.size(), 12);
              EXPECT_EQ (setup.getScreens()[0].outputRes, (Screen::Resolution { 1200, 1920 }));
          } },
        { "rotated slices on a portrait composition",
          setupFile (4000, 8800,
                     screen ("Screen", "Front", "1693601115583", "0",
                             layer ("Slice", "9",
                                    sliceParams ("Up", "1") + rect ("InputRect", "1.57077", wideRect)
                                        + rect ("OutputRect", "-1.5709400000000001", wideRect))
                                 + layer ("Slice", "10",
                                          sliceParams ("Side", "1") + rect ("InputRect", "0", wideRect)
                                              + rect ("OutputRect", "-1.57077", unitSquare)),
                             "<OutputDeviceVirtual width=\"800\" height=\"600\"/>")),
          [] (const HostSetupFile& setup)
          {
              ASSERT_EQ (setup.getScreens().size(), 1);
              const auto& slices = setup.getScreens()[0].slices;
              EXPECT_EQ (slices[0].inputOrientation, 1.57077f);
              // "-1.5709400000000001" read as a float equals -1.57094f, so orientations keep float
              // precision only.
              EXPECT_EQ (slices[0].outputOrientation, -1.57094f);
              // Orientation "0" gives exactly 0.0f.
              EXPECT_EQ (slices[1].inputOrientation, 0.0f);
              EXPECT_EQ (slices[1].outputOrientation, -1.57077f);
          } },
        { "preferences naming a preset",
          "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ScreenSetup name=\"ScreenSetup\" presetFile=\"2 Faces\">\n"
          "\t<versionInfo name=\"Host\" majorVersion=\"7\" minorVersion=\"13\"/>\n</ScreenSetup>\n\n",
          [] (const HostSetupFile& setup)
          {
              // Preferences naming a preset hold no screens: only the name is read, and the size
              // falls back to the default.
              EXPECT_EQ (setup.getPresetName(), "2 Faces");
              EXPECT_TRUE (setup.getScreens().isEmpty());
              EXPECT_EQ (setup.getCompositionSize(), SetupReader::defaultCompositionSize);
          } },
        { "preferences holding the setup, on a capture output",
          "<?xml version=\"1.0\" encoding=\"utf-8\"?><ScreenSetup name=\"ScreenSetup\"><versionInfo/>"
          "<CurrentCompositionTextureSize width=\"1280\" height=\"720\"/><screens><Screen name=\"Trailer\" "
          "uniqueId=\"1784373714049\">"
              + group ("Params", param ("Param", "Name", "STRING", "Trailer"))
              + "<layers><Slice uniqueId=\"1784373714063\">"
              + group ("Common", param ("Param", "Name", "STRING", "Left")) + rect ("InputRect", "0", wideRect)
              + "</Slice></layers><OutputDevice><OutputDeviceCapture name=\"Capture\"/></OutputDevice></Screen>"
                "</screens><SoftEdging/></ScreenSetup>",
          [] (const HostSetupFile& setup)
          {
              EXPECT_TRUE (setup.getPresetName().isEmpty());
              // Holding the setup itself and no presetFile gives an empty preset name and the size
              // written in the file.
              EXPECT_EQ (setup.getCompositionSize(), (CompositionSize { 1280, 720 }));
              ASSERT_EQ (setup.getScreens().size(), 1);
              EXPECT_TRUE (setup.getScreens()[0].enabled);
              // The slice's name comes from Name in its Common group.
              EXPECT_EQ (setup.getScreens()[0].slices[0].name, "Left");
          } },
        { "a Spout output with parameters of its own",
          setupFile (1920, 1080,
                     screen ("Screen", "Out", "1", "0", {},
                             "<OutputDeviceSpout name=\"Spout\" width=\"1280\" height=\"720\">"
                                 + group ("Params", param ("Param", "Name", "STRING", "Spout"))
                                 + "</OutputDeviceSpout>")),
          [] (const HostSetupFile& setup) {
              // The size on the device element counts; the nested Params group with its own Name
              // parameter doesn't disturb it.
              EXPECT_EQ (setup.getScreens()[0].outputRes, (Screen::Resolution { 1280, 720 }));
          } },
    };

    for (const auto& c : cases)
    {
        // As the host writes them: one element a line, CR LF, indented with tabs.
        for (const auto& text : { c.text, c.text.replace ("><", ">\r\n\t<") })
        {
            SCOPED_TRACE (c.name);
            TemporaryXmlFile file (text);
            const HostSetupFile setup (file.getFile());

            // Each case runs twice, compact and with every "><" broken by CR LF and a tab, so the
            // text between elements must change neither the refusal nor the values.
            EXPECT_EQ (setup.getRefusal(), XmlRefusal::none);
            c.check (setup);
            expectReadAsToday (file.getFile(), c.name);
            expectLinkedAsToday (text, c.name);
        }
    }
}

namespace
{
    juce::String screenNamed (const juce::String& nameAsWritten)
    {
        // A setup of one screen whose name attribute is exactly the given text, entities and raw
        // bytes included.
        return setupWith ("<Screen name=\"" + nameAsWritten + "\" uniqueId=\"1\"/>");
    }

    juce::MemoryBlock utf16 (const juce::String& text, bool bigEndian)
    {
        juce::MemoryOutputStream out;
        // writeShort writes little-endian, so 0xfeff gives the bytes FF FE of a little-endian byte
        // order mark and 0xfffe gives FE FF, the big-endian one.
        out.writeShort (bigEndian ? (short) 0xfffe : (short) 0xfeff);

        for (auto p = text.toUTF16(); ! p.isEmpty(); ++p)
        {
            // Each unit is swapped as well for big-endian, to match the mark written above.
            const auto unit = (juce::uint16) *p.getAddress();
            out.writeShort ((short) (bigEndian ? juce::ByteOrder::swap (unit) : unit));
        }

        return out.getMemoryBlock();
    }
}

TEST (HostSetupFileTest, decodesValuesAsTheFrameworksParserDoes)
{
    // Named entities match without letter case, &#0; is dropped, an unknown entity keeps its name
    // without the ampersand and semicolon, and raw tabs, line ends, padding and ">" stay as
    // written. References too large for a code point have no expected name (nullptr) and are only
    // compared with today's reading.
    const std::pair<const char*, const char*> cases[] = {
        { "A &amp; B", "A & B" },
        { "&lt;&gt;&quot;&apos;", "<>\"'" },
        { "&AMP;&Lt;&QUOT;", "&<\"" },
        { "caf&#233; caf&#xE9; caf&#XE9;", "caf\xc3\xa9 caf\xc3\xa9 caf\xc3\xa9" },
        { "&#x1F600;", "\xf0\x9f\x98\x80" },
        { "a&#0;b", "ab" },
        { "&nbsp;", "nbsp" },
        { "&#x123456789;", nullptr },
        { "&#1234567890123;", nullptr },
        { "tab\there", "tab\there" },
        { "line\r\nend\rhere\n", "line\r\nend\rhere\n" },
        { "  padded  ", "  padded  " },
        { "B\xc3\xbchne", "B\xc3\xbchne" },
        { "x>y", "x>y" },
    };

    for (const auto& [written, expected] : cases)
    {
        SCOPED_TRACE (written);
        // Read as UTF-8, so the bytes of the umlaut case reach the file unchanged.
        const auto bytes = screenNamed (juce::CharPointer_UTF8 (written)).toStdString();
        TemporaryXmlFile file (bytes.data(), bytes.size());
        const HostSetupFile setup (file.getFile());
        ASSERT_EQ (setup.getScreens().size(), 1);

        // Where no name is expected, only the comparison with today's reading below checks the
        // case.
        if (expected != nullptr)
        {
            EXPECT_EQ (setup.getScreens()[0].name, juce::String (juce::CharPointer_UTF8 (expected)));
        }

        expectReadAsToday (file.getFile(), written);
    }
}

TEST (HostSetupFileTest, readsTheFormsOfTextTheFrameworksParserReads)
{
    const auto stage = screenNamed ("Stage");
    // A byte order mark, a declaration with CR LF, a comment and an instruction before the root, a
    // commented-out screen, a CDATA section, document types and text after the root; none of these
    // may add or change a screen.
    const juce::String forms[] = {
        juce::String (juce::CharPointer_UTF8 ("\xef\xbb\xbf")) + stage,
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n" + stage.replace ("><", ">\r\n<") + "\r\n",
        "<!-- before --><?xml-stylesheet href=\"a\"?>\n" + stage.replace ("<screens>", "<screens><!-- <Screen/> -->"),
        stage.replace ("<screens>", "<screens><![CDATA[<Screen name=\"fake\"/>]]>"),
        "<!DOCTYPE ScreenSetup>" + stage,
        "<!DOCTYPE ScreenSetup SYSTEM \"setup.dtd\">" + stage,
        stage + "trailing text",
    };

    for (const auto& text : forms)
    {
        SCOPED_TRACE (text);
        TemporaryXmlFile file (text);
        const HostSetupFile setup (file.getFile());
        // Each form must still give exactly one screen named "Stage".
        ASSERT_EQ (setup.getScreens().size(), 1);
        EXPECT_EQ (setup.getScreens()[0].name, "Stage");
        expectReadAsToday (file.getFile(), text);
    }

    // The framework reads text up to its first zero byte, and UTF-16 with a byte order mark.
    const auto withZero = (stage + "_garbage<<").toStdString();
    // The same setup three ways: UTF-8 followed by a zero byte and junk, and UTF-16 in both byte
    // orders.
    juce::MemoryBlock encodings[] = { { withZero.data(), withZero.size() }, utf16 (stage, false), utf16 (stage, true) };
    // stage is ASCII, so its length is also the byte index of "_"; the zero there leaves
    // "_garbage<<" unread and the setup ends where it should.
    encodings[0][stage.length()] = 0;

    for (const auto& bytes : encodings)
    {
        TemporaryXmlFile file (bytes.getData(), bytes.getSize());
        const HostSetupFile setup (file.getFile());
        ASSERT_EQ (setup.getScreens().size(), 1);
        EXPECT_EQ (setup.getScreens()[0].name, "Stage");
        expectReadAsToday (file.getFile(), "encoded");
    }
}
