// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_bench_main.h"

#include <QApplication>

// The window benchmarks' main(): their widgets need a QApplication.
int main(int argc, char **argv)
{
    return RunQtBenchmarks<QApplication>(argc, argv);
}
