#pragma once
// The widget headers most of the program's windows include, compiled once for the libraries that
// show windows (see cmake/TarnbeckLibrary.cmake). Nothing here is relied on: each file includes what
// it uses.
#include "base/Precompiled.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
