#pragma once
// The Qt Core and standard headers most of the program's code includes, compiled once for the
// Qt-Core-only libraries (see cmake/TarnbeckLibrary.cmake). Nothing here is relied on: each file
// includes what it uses.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>
