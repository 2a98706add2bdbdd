#pragma once

class QWidget;

// Two switches of the environment for timing the start (bench/bench_startup.cpp):
//   VANTEO_SPLASH_MS=<ms>        how long the splash stays (10 s when unset)
//   VANTEO_QUIT_AFTER_LOGON=1    the program ends once the logon window has painted
int splashIntervalMs();
bool quitAfterLogonPainted();

// Ends the program once `window` has painted for the first time.
void quitAfterFirstPaint(QWidget *window);
