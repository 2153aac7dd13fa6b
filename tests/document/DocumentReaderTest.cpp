#include "document/DocumentReader.h"

#include "support/TemporaryXmlFile.h"

#include <gtest/gtest.h>

TEST (DocumentReaderTest, anAttributeRepeatedInAnElementKeepsTheFirstValueThroughASave)
{
    const TemporaryXmlFile file ("<Torvek version=\"3.2.3\"><sequences last=\"0\" last=\"9\">"
                                 "<point x=\"0\" y=\"1\" y=\"2\" x=\"3\"/></sequences></Torvek>");

    const auto read = DocumentReader::read (file.getFile());
    ASSERT_EQ (read.problem, DocumentReader::Problem::none);

    const auto sequences = read.document.getChildWithName (IDs::sequences);
    const auto point = sequences.getChild (0);
    EXPECT_EQ (sequences.getNumProperties(), 1);
    EXPECT_EQ (sequences[IDs::last].toString(), "0");
    EXPECT_EQ (point.getNumProperties(), 2);
    EXPECT_EQ (point[IDs::x].toString(), "0");
    EXPECT_EQ (point[IDs::y].toString(), "1");

    const TemporaryXmlFile saved (read.document.toXmlString());
    EXPECT_TRUE (DocumentReader::read (saved.getFile()).document.isEquivalentTo (read.document));
}
