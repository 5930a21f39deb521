#pragma once
// The renderers' only keyboard input.

// Writes "Bitte Return-Taste druecken" with no line end and reads standard
// input up to a line feed. At end of input or on a read error it returns at
// once, so a run without a terminal never waits.
void return_key_pause();

// The end of every run on a bad data-file value, after its message records
// are on the console: the pause, then the stop.
[[noreturn]] void pause_and_stop();
