#pragma once
// EXPECT_THROW_MSG(statement, Type, "message"): the statement throws Type (or a class derived
// from it) and what() is exactly the message.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#define EXPECT_THROW_MSG(statement, ExceptionType, message)                                                            \
    EXPECT_THAT([&] { statement; }, ::testing::ThrowsMessage<ExceptionType>(::testing::StrEq(message)))
