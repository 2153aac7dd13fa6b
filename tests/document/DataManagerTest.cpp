#include "document/DataManager.h"

#include <gtest/gtest.h>

TEST (DataManagerTest, placeholder)
{
    DataManager data;
    EXPECT_TRUE (data.getDocument().hasType (IDs::Torvek));
}
