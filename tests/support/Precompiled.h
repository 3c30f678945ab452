#pragma once
// The headers most tests include, compiled once for all the test programs (see
// cmake/TarnbeckTest.cmake). Nothing here is relied on: each test includes what it uses.
#include "frame/Precompiled.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
