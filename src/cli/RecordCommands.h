// The command line's record commands: synthetic seismograms, noisy first
// arrivals as simulated picks, fitting the picks and inverting them.
#pragma once

#include "cli/cli.h"

namespace cli {

// Option readers, as the option table calls them.
bool read_noise(const QString& text, Options& o, QString& error);
bool read_seed(const QString& text, Options& o, QString& error);
bool read_duration(const QString& text, Options& o, QString& error);
bool read_interval(const QString& text, Options& o, QString& error);
bool read_frequency(const QString& text, Options& o, QString& error);
bool read_gain(const QString& text, Options& o, QString& error);
bool read_record_output(const QString& text, Options& o, QString& error);
bool read_picks_file(const QString& text, Options& o, QString& error);
bool read_fit_model(const QString& text, Options& o, QString& error);
bool read_segments(const QString& text, Options& o, QString& error);
bool read_smooth(const QString& text, Options& o, QString& error);

// What the options allow only together.
bool check_seismograms(const Options& o, QString& error);
bool check_fit(const Options& o, QString& error);
// traveltimes: --noise and --seed go with --ground's first arrivals only.
bool check_noise(const Options& o, QString& error);

int run_seismograms(const Options& o);
int run_fit(const Options& o);
int run_invert(const Options& o);
// traveltimes --ground --noise S: the first arrivals plus Gaussian noise.
int run_noisy_traveltimes(const Options& o);

} // namespace cli
