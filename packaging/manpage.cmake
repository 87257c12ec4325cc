# Makes the manual page from the program's own --help and --version, so that
# the two never disagree. Run with -DTELLURA=<binary> -DOUTPUT=<file.1>
# -DDATE=<release date>.
execute_process(COMMAND "${TELLURA}" --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TELLURA} --help failed: ${status}")
endif()
execute_process(COMMAND "${TELLURA}" --version OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)

# roff: a backslash is written \e, a minus \-, and a line may not begin with
# a control character.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")

file(WRITE "${OUTPUT}" ".TH TELLURA 1 \"${DATE}\" \"${version}\" \"User Commands\"
.SH NAME
tellura \\- seismic wave fronts and bent rays for the classroom
.SH SYNOPSIS
.nf
${help}.fi
.SH DESCRIPTION
Without arguments, \\fBtellura\\fR opens its windows: an introduction, then a
picture of the wave fronts that spread from a source deep under the ground,
where the wave speed changes with depth, and of a ray that bends in that
speed gradient until it meets the ground.
.PP
With a command it needs no display: \\fBfronts\\fR and \\fBray\\fR print what a
run computes, \\fBexact\\fR prints the closed-form solution, and
\\fBrender\\fR writes the picture as PNG or SVG.
.SH EXIT STATUS
0 on success; 1 when the printed output could not be written; 2 when the
arguments are not allowed, the picture could not be written, or there is no
display for the windows.
.SH COPYRIGHT
Licensed under the GNU General Public License, version 3 or (at your option)
any later version.
")
