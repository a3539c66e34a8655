<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CalibrateCommand</name>
    <message>
        <source>Show or set the calibration correction that every job applies: the cut moved across (x, right positive) and down (y) the sheet in millimetres and scaled per axis about the first mark. Read it off a cut calibration sheet (cutjob calibration-sheet). Without options it shows the correction.</source>
        <translation>Show or set the calibration correction that every job applies: the cut moved across (x, right positive) and down (y) the sheet in millimetres and scaled per axis about the first mark. Read it off a cut calibration sheet (cutjob calibration-sheet). Without options it shows the correction.</translation>
    </message>
    <message>
        <source>Move across in millimetres, %1.</source>
        <translation>Move across in millimetres, %1.</translation>
    </message>
    <message>
        <source>Move down in millimetres, %1.</source>
        <translation>Move down in millimetres, %1.</translation>
    </message>
    <message>
        <source>Scale across, %1.</source>
        <translation>Scale across, %1.</translation>
    </message>
    <message>
        <source>Scale down, %1.</source>
        <translation>Scale down, %1.</translation>
    </message>
    <message>
        <source>No correction: move 0, scale 1.</source>
        <translation>No correction: move 0, scale 1.</translation>
    </message>
    <message>
        <source>Use FILE instead of the window&apos;s config.ini (%1).</source>
        <translation>Use FILE instead of the window&apos;s config.ini (%1).</translation>
    </message>
    <message>
        <source>no file name is taken</source>
        <translation>no file name is taken</translation>
    </message>
    <message>
        <source>--%1 takes a number from %2 to %3</source>
        <translation>--%1 takes a number from %2 to %3</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 could not be written</translation>
    </message>
    <message>
        <source>no calibration correction</source>
        <translation>no calibration correction</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Print and cut the calibration sheet, then read at each target where the cut edge crosses the rulers (right and down positive). Enter the opposite of the mean distance: every later job moves its cut by these amounts.</source>
        <translation>Print and cut the calibration sheet, then read at each target where the cut edge crosses the rulers (right and down positive). Enter the opposite of the mean distance: every later job moves its cut by these amounts.</translation>
    </message>
    <message>
        <source>Move across:</source>
        <translation>Move across:</translation>
    </message>
    <message>
        <source>Move down:</source>
        <translation>Move down:</translation>
    </message>
    <message>
        <source>Scale across:</source>
        <translation>Scale across:</translation>
    </message>
    <message>
        <source>Scale down:</source>
        <translation>Scale down:</translation>
    </message>
    <message>
        <source>Calibration sheet…</source>
        <translation>Calibration sheet…</translation>
    </message>
    <message>
        <source>No correction</source>
        <translation>No correction</translation>
    </message>
</context>
<context>
    <name>CommandReport</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 of %2 MB</source>
        <translation>%1 of %2 MB</translation>
    </message>
    <message>
        <source>%1 of %2 kB</source>
        <translation>%1 of %2 kB</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 of %2 bytes</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>Drawing program not reachable: check the version in the settings</source>
        <translation>Drawing program not reachable: check the version in the settings</translation>
    </message>
    <message>
        <source>Not enough memory: the command stopped</source>
        <translation>Not enough memory: the command stopped</translation>
    </message>
    <message>
        <source>No marks drawn: the page could not be reached</source>
        <translation>No marks drawn: the page could not be reached</translation>
    </message>
    <message numerus="yes">
        <source>%n mark drawn</source>
        <translation>
            <numerusform>%n mark drawn</numerusform>
            <numerusform>%n marks drawn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marks drawn</source>
        <translation>
            <numerusform>%n mark drawn</numerusform>
            <numerusform>%n marks drawn</numerusform>
        </translation>
    </message>
    <message>
        <source>Cut layer ready: draw the cut lines on it</source>
        <translation>Cut layer ready: draw the cut lines on it</translation>
    </message>
    <message>
        <source>Cut layer: boundary traced around the artwork</source>
        <translation>Cut layer: boundary traced around the artwork</translation>
    </message>
    <message>
        <source>Layers set for printing: guide, crease and cut layers do not print</source>
        <translation>Layers set for printing: guide, crease and cut layers do not print</translation>
    </message>
    <message>
        <source>PDF not written: %1 could not be saved</source>
        <translation>PDF not written: %1 could not be saved</translation>
    </message>
    <message>
        <source>No PDF saved: no file chosen</source>
        <translation>No PDF saved: no file chosen</translation>
    </message>
    <message>
        <source>No registration marks: add marks or choose blank cut</source>
        <translation>No registration marks: add marks or choose blank cut</translation>
    </message>
    <message numerus="yes">
        <source>%n marks on the page: at most four</source>
        <translation>
            <numerusform>%n mark on the page: at most four</numerusform>
            <numerusform>%n marks on the page: at most four</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to cut: the page is empty</source>
        <translation>Nothing to cut: the page is empty</translation>
    </message>
    <message>
        <source>Nothing to cut: the cut layer is empty</source>
        <translation>Nothing to cut: the cut layer is empty</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 — %n path, %2 of cut</source>
        <translation>
            <numerusform>Saved %1 — %n path, %2 of cut</numerusform>
            <numerusform>Saved %1 — %n paths, %2 of cut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 — %n paths, %2 of cut</source>
        <translation>
            <numerusform>Saved %1 — %n path, %2 of cut</numerusform>
            <numerusform>Saved %1 — %n paths, %2 of cut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n crease</source>
        <translation>
            <numerusform>, %n crease</numerusform>
            <numerusform>, %n creases</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n creases</source>
        <translation>
            <numerusform>, %n crease</numerusform>
            <numerusform>, %n creases</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>Not saved: %1 could not be written</source>
        <translation>Not saved: %1 could not be written</translation>
    </message>
    <message>
        <source>Not saved: no file chosen</source>
        <translation>Not saved: no file chosen</translation>
    </message>
    <message>
        <source>No cutter listed: connect a cutter and wait for it in the list</source>
        <translation>No cutter listed: connect a cutter and wait for it in the list</translation>
    </message>
    <message>
        <source>Not sent: cancelled</source>
        <translation>Not sent: cancelled</translation>
    </message>
    <message>
        <source>Sending %1 to %2</source>
        <translation>Sending %1 to %2</translation>
    </message>
    <message>
        <source>Queued for %1 behind %2</source>
        <translation>Queued for %1 behind %2</translation>
    </message>
    <message>
        <source>Waiting for %1: another program is sending to it</source>
        <translation>Waiting for %1: another program is sending to it</translation>
    </message>
    <message>
        <source>Stopping the send to %1</source>
        <translation>Stopping the send to %1</translation>
    </message>
    <message>
        <source>Sent %1 to %2</source>
        <translation>Sent %1 to %2</translation>
    </message>
    <message>
        <source>Stopped: %1 sent to %2</source>
        <translation>Stopped: %1 sent to %2</translation>
    </message>
    <message>
        <source>Stopped: nothing sent to %1</source>
        <translation>Stopped: nothing sent to %1</translation>
    </message>
    <message>
        <source>Send failed after %1: cutter unplugged</source>
        <translation>Send failed after %1: cutter unplugged</translation>
    </message>
    <message>
        <source>Send failed: %1 is not attached</source>
        <translation>Send failed: %1 is not attached</translation>
    </message>
    <message>
        <source>Send failed: no permission to open %1</source>
        <translation>Send failed: no permission to open %1</translation>
    </message>
    <message>
        <source>Send failed: another program is sending to %1</source>
        <translation>Send failed: another program is sending to %1</translation>
    </message>
    <message>
        <source>Send stopped after %1: %2 took no data</source>
        <translation>Send stopped after %1: %2 took no data</translation>
    </message>
    <message>
        <source>Send failed after %1: %2</source>
        <translation>Send failed after %1: %2</translation>
    </message>
    <message>
        <source>; %1 dropped</source>
        <translation>; %1 dropped</translation>
    </message>
    <message>
        <source>Sending to %1: %2 (%3%)</source>
        <translation>Sending to %1: %2 (%3%)</translation>
    </message>
    <message>
        <source>, %1 queued</source>
        <translation>, %1 queued</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Opened %1</translation>
    </message>
    <message>
        <source>Not opened: %1 could not be read</source>
        <translation>Not opened: %1 could not be read</translation>
    </message>
    <message>
        <source>Could not show the folder %1</source>
        <translation>Could not show the folder %1</translation>
    </message>
    <message numerus="yes">
        <source>%n job</source>
        <translation>
            <numerusform>%n job</numerusform>
            <numerusform>%n jobs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n jobs</source>
        <translation>
            <numerusform>%n job</numerusform>
            <numerusform>%n jobs</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 with decimal coordinates</source>
        <translation>%1 with decimal coordinates</translation>
    </message>
    <message>
        <source>%1 with blank-separated pairs</source>
        <translation>%1 with blank-separated pairs</translation>
    </message>
    <message>
        <source>%1 not ended by ;</source>
        <translation>%1 not ended by ;</translation>
    </message>
    <message>
        <source>unsupported HPGL instructions: %1</source>
        <translation>unsupported HPGL instructions: %1</translation>
    </message>
    <message>
        <source>the job reaches x = %1 mm; the page is %2 x %3 mm</source>
        <translation>the job reaches x = %1 mm; the page is %2 x %3 mm</translation>
    </message>
    <message>
        <source>the job reaches y = %1 mm; the page is %2 x %3 mm</source>
        <translation>the job reaches y = %1 mm; the page is %2 x %3 mm</translation>
    </message>
    <message>
        <source>no cut paths in %1</source>
        <translation>no cut paths in %1</translation>
    </message>
    <message>
        <source>Not cut: %1</source>
        <translation>Not cut: %1</translation>
    </message>
    <message>
        <source>The page was not printed</source>
        <translation>The page was not printed</translation>
    </message>
    <message>
        <source>The page was not printed: %1</source>
        <translation>The page was not printed: %1</translation>
    </message>
    <message>
        <source>the marks coincide: two are at x = %1, y = %2 mm</source>
        <translation>the marks coincide: two are at x = %1, y = %2 mm</translation>
    </message>
    <message>
        <source>the marks span no area: one mark alone, at x = %1, y = %2 mm</source>
        <translation>the marks span no area: one mark alone, at x = %1, y = %2 mm</translation>
    </message>
    <message>
        <source>the marks span no area: all lie on the line x = %1 mm</source>
        <translation>the marks span no area: all lie on the line x = %1 mm</translation>
    </message>
    <message>
        <source>the marks span no area: all lie on the line y = %1 mm</source>
        <translation>the marks span no area: all lie on the line y = %1 mm</translation>
    </message>
    <message>
        <source>PDF not written to %1: %2</source>
        <translation>PDF not written to %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Cut layer kept: %n contours</source>
        <translation>
            <numerusform>Cut layer kept: %n contour</numerusform>
            <numerusform>Cut layer kept: %n contours</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing traced: no artwork on the page</source>
        <translation>Nothing traced: no artwork on the page</translation>
    </message>
    <message numerus="yes">
        <source>Cut layer: %n contours traced</source>
        <translation>
            <numerusform>Cut layer: %n contour traced</numerusform>
            <numerusform>Cut layer: %n contours traced</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 paths</source>
        <translation>Stopped after %1 of %2 paths</translation>
    </message>
    <message>
        <source>the knife was lifted and the job closed</source>
        <translation>the knife was lifted and the job closed</translation>
    </message>
    <message>
        <source>the job&apos;s closing could not be sent: the knife may still be down</source>
        <translation>the job&apos;s closing could not be sent: the knife may still be down</translation>
    </message>
    <message>
        <source>the job was left open: its closing is not known</source>
        <translation>the job was left open: its closing is not known</translation>
    </message>
    <message>
        <source>PDF written to %1</source>
        <translation>PDF written to %1</translation>
    </message>
    <message>
        <source>%1 — no permission</source>
        <translation>%1 — no permission</translation>
    </message>
    <message>
        <source>Opened %1 — %2</source>
        <translation>Opened %1 — %2</translation>
    </message>
    <message>
        <source>No permission to open the cutter %1. The cutcompanion package installs the udev rule /usr/lib/udev/rules.d/60-cutcompanion.rules, which gives access to the user logged in at the machine and to the group plugdev: after installing the package, unplug the cutter and plug it in again. Logged in some other way (over ssh, say)? Join the group with &quot;sudo adduser $USER plugdev&quot;, then log out and in again.</source>
        <translation>No permission to open the cutter %1. The cutcompanion package installs the udev rule /usr/lib/udev/rules.d/60-cutcompanion.rules, which gives access to the user logged in at the machine and to the group plugdev: after installing the package, unplug the cutter and plug it in again. Logged in some other way (over ssh, say)? Join the group with &quot;sudo adduser $USER plugdev&quot;, then log out and in again.</translation>
    </message>
    <message>
        <source>No access to %1: install the udev rule, plug it in again</source>
        <translation>No access to %1: install the udev rule, plug it in again</translation>
    </message>
    <message>
        <source>No permission to open the cutter %1: another program may have it open. Close the other programs that use the cutter, then unplug it and plug it in again.</source>
        <translation>No permission to open the cutter %1: another program may have it open. Close the other programs that use the cutter, then unplug it and plug it in again.</translation>
    </message>
    <message>
        <source>No access to %1: close other programs, plug it in again</source>
        <translation>No access to %1: close other programs, plug it in again</translation>
    </message>
    <message>
        <source>Cutter: %1</source>
        <translation>Cutter: %1</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>Cut: %1</translation>
    </message>
    <message>
        <source>Copies: %1 (continuous sending)</source>
        <translation>Copies: %1 (continuous sending)</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Knife offset: %1, overcut: %2</source>
        <translation>Knife offset: %1, overcut: %2</translation>
    </message>
    <message numerus="yes">
        <source>, %n copy</source>
        <translation>
            <numerusform>, %n copy</numerusform>
            <numerusform>, %n copies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n copies</source>
        <translation>
            <numerusform>, %n copy</numerusform>
            <numerusform>, %n copies</numerusform>
        </translation>
    </message>
    <message>
        <source>, knife offset %1 mm</source>
        <translation>, knife offset %1 mm</translation>
    </message>
    <message>
        <source>, overcut %1 mm</source>
        <translation>, overcut %1 mm</translation>
    </message>
    <message>
        <source> — %1</source>
        <translation> — %1</translation>
    </message>
    <message>
        <source>. Sending the queued job</source>
        <translation>. Sending the queued job</translation>
    </message>
    <message numerus="yes">
        <source>. Sending the next of %n queued jobs</source>
        <translation>
            <numerusform>. Sending the next of %n queued job</numerusform>
            <numerusform>. Sending the next of %n queued jobs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n path, %1 of cut</source>
        <translation>
            <numerusform>%n path, %1 of cut</numerusform>
            <numerusform>%n paths, %1 of cut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n paths, %1 of cut</source>
        <translation>
            <numerusform>%n path, %1 of cut</numerusform>
            <numerusform>%n paths, %1 of cut</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>%n contours vanished with the inward offset</source>
        <translation>
            <numerusform>%n contour vanished with the inward offset</numerusform>
            <numerusform>%n contours vanished with the inward offset</numerusform>
        </translation>
    </message>
    <message>
        <source>calibration correction in force: x %1 mm, y %2 mm, scale %3 x %4</source>
        <translation>calibration correction in force: x %1 mm, y %2 mm, scale %3 x %4</translation>
    </message>
    <message numerus="yes">
        <source>Calibration sheet %1 written: %n targets; print it, cut it and read the rulers</source>
        <translation>
            <numerusform>Calibration sheet %1 written: %n target; print it, cut it and read the rulers</numerusform>
            <numerusform>Calibration sheet %1 written: %n targets; print it, cut it and read the rulers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>cannot write the job to standard output: %1.</source>
        <translation>cannot write the job to standard output: %1.</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>There is not enough memory for the job.</source>
        <translation>There is not enough memory for the job.</translation>
    </message>
    <message>
        <source>Turns a cut layer exported as PLT into the cutter job text.
Without --marks: blank cut, placed by the page (header H, W, 3).
With --marks: registered cut, placed by the first mark (header dy, dx, orientation), with the crease section before the cut section.
The job is written exactly, with no line end.</source>
        <translation>Turns a cut layer exported as PLT into the cutter job text.
Without --marks: blank cut, placed by the page (header H, W, 3).
With --marks: registered cut, placed by the first mark (header dy, dx, orientation), with the crease section before the cut section.
The job is written exactly, with no line end.</translation>
    </message>
    <message>
        <source>PLT export of the cut paths (a plain file of at most %1).</source>
        <translation>PLT export of the cut paths (a plain file of at most %1).</translation>
    </message>
    <message>
        <source>Page width and height in plotter units (1/40 mm); the height is the flip height. Required.</source>
        <translation>Page width and height in plotter units (1/40 mm); the height is the flip height. Required.</translation>
    </message>
    <message>
        <source>Orientation code of a registered cut: 0, 1 or 2 (default 0).</source>
        <translation>Orientation code of a registered cut: 0, 1 or 2 (default 0).</translation>
    </message>
    <message>
        <source>PLT export of the crease layer of a registered cut (none: a bare crease section).</source>
        <translation>PLT export of the crease layer of a registered cut (none: a bare crease section).</translation>
    </message>
    <message>
        <source>Sort the cut paths in rows.</source>
        <translation>Sort the cut paths in rows.</translation>
    </message>
    <message>
        <source>Knife offset in millimetres, 0 to 1.5; 0 or absent: off.</source>
        <translation>Knife offset in millimetres, 0 to 1.5; 0 or absent: off.</translation>
    </message>
    <message>
        <source>Closing overcut in millimetres, 0 to 3; 0 or absent: off.</source>
        <translation>Closing overcut in millimetres, 0 to 3; 0 or absent: off.</translation>
    </message>
    <message>
        <source>Continuous-send count, 0 to 500, written as when sending with continuous send on.</source>
        <translation>Continuous-send count, 0 to 500, written as when sending with continuous send on.</translation>
    </message>
    <message>
        <source>Write the job to OUT instead of standard output.</source>
        <translation>Write the job to OUT instead of standard output.</translation>
    </message>
    <message>
        <source>Write a job that reaches more than 10 mm beyond the page all the same.</source>
        <translation>Write a job that reaches more than 10 mm beyond the page all the same.</translation>
    </message>
    <message>
        <source>Go on when a PLT file holds instructions the reader skips or misreads (relative moves, arcs, labels, decimals...).</source>
        <translation>Go on when a PLT file holds instructions the reader skips or misreads (relative moves, arcs, labels, decimals...).</translation>
    </message>
    <message>
        <source>no CUT.plt given</source>
        <translation>no CUT.plt given</translation>
    </message>
    <message>
        <source>exactly one CUT.plt expected</source>
        <translation>exactly one CUT.plt expected</translation>
    </message>
    <message>
        <source>--page-size W,H is required</source>
        <translation>--page-size W,H is required</translation>
    </message>
    <message>
        <source>--page-size takes two positive whole numbers W,H</source>
        <translation>--page-size takes two positive whole numbers W,H</translation>
    </message>
    <message>
        <source>--marks takes whole-number pairs X,Y;X,Y;...</source>
        <translation>--marks takes whole-number pairs X,Y;X,Y;...</translation>
    </message>
    <message>
        <source>%1 registration marks given; a registered cut takes at most four</source>
        <translation>%1 registration marks given; a registered cut takes at most four</translation>
    </message>
    <message>
        <source>--orientation and --crease need --marks (a registered cut)</source>
        <translation>--orientation and --crease need --marks (a registered cut)</translation>
    </message>
    <message>
        <source>--orientation takes 0, 1 or 2</source>
        <translation>--orientation takes 0, 1 or 2</translation>
    </message>
    <message>
        <source>--knife-offset takes millimetres from 0 to 1.5</source>
        <translation>--knife-offset takes millimetres from 0 to 1.5</translation>
    </message>
    <message>
        <source>--close-offset takes millimetres from 0 to 3</source>
        <translation>--close-offset takes millimetres from 0 to 3</translation>
    </message>
    <message>
        <source>--copies takes a whole number from 0 to 500</source>
        <translation>--copies takes a whole number from 0 to 500</translation>
    </message>
    <message>
        <source>--threads takes a whole number from 1 to 256</source>
        <translation>--threads takes a whole number from 1 to 256</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>cut</translation>
    </message>
    <message>
        <source>crease</source>
        <translation>crease</translation>
    </message>
    <message>
        <source>-o %1 names the %2 file; the job would replace its own input</source>
        <translation>-o %1 names the %2 file; the job would replace its own input</translation>
    </message>
    <message>
        <source>Registration mark centres in plotter units, in any order, as X,Y;X,Y;... (at most four, spanning an area).</source>
        <translation>Registration mark centres in plotter units, in any order, as X,Y;X,Y;... (at most four, spanning an area).</translation>
    </message>
    <message>
        <source>Calibration correction: the cut moved X mm right and Y mm down, each from -5 to 5, after placement and before the compensation.</source>
        <translation>Calibration correction: the cut moved X mm right and Y mm down, each from -5 to 5, after placement and before the compensation.</translation>
    </message>
    <message>
        <source>Calibration correction: the cut scaled by SX across and SY down about the first mark (the page&apos;s corner for a blank cut), each from 0.95 to 1.05.</source>
        <translation>Calibration correction: the cut scaled by SX across and SY down about the first mark (the page&apos;s corner for a blank cut), each from 0.95 to 1.05.</translation>
    </message>
    <message>
        <source>--calibration takes millimetres X,Y, each from -5 to 5</source>
        <translation>--calibration takes millimetres X,Y, each from -5 to 5</translation>
    </message>
    <message>
        <source>--calibration-scale takes factors SX,SY, each from 0.95 to 1.05</source>
        <translation>--calibration-scale takes factors SX,SY, each from 0.95 to 1.05</translation>
    </message>
    <message>
        <source>With --sort, cut every path that lies inside a closed path before it.</source>
        <translation>With --sort, cut every path that lies inside a closed path before it.</translation>
    </message>
    <message>
        <source>Cut a rectangle this many millimetres (up to 100) around all cut paths, last.</source>
        <translation>Cut a rectangle this many millimetres (up to 100) around all cut paths, last.</translation>
    </message>
    <message>
        <source>With --weed-border, cut lines from the border to the sheet&apos;s edges between the rows.</source>
        <translation>With --weed-border, cut lines from the border to the sheet&apos;s edges between the rows.</translation>
    </message>
    <message>
        <source>--inside-first needs --sort</source>
        <translation>--inside-first needs --sort</translation>
    </message>
    <message>
        <source>--weed-border takes millimetres from 0 to 100</source>
        <translation>--weed-border takes millimetres from 0 to 100</translation>
    </message>
    <message>
        <source>--weed-lines needs --weed-border</source>
        <translation>--weed-lines needs --weed-border</translation>
    </message>
    <message>
        <source>Threads that read, check, sort, compensate and write the paths, 1 to 256 (default: one per hardware thread). The job is the same for any number.</source>
        <translation>Threads that read, check, sort, compensate and write the paths, 1 to 256 (default: one per hardware thread). The job is the same for any number.</translation>
    </message>
</context>
<context>
    <name>CupsBackend</name>
    <message>
        <source>the job is larger than %1</source>
        <translation>the job is larger than %1</translation>
    </message>
    <message>
        <source>the job is empty</source>
        <translation>the job is empty</translation>
    </message>
    <message>
        <source>the job is not a cutter job: it does not begin with the job header SD;MD</source>
        <translation>the job is not a cutter job: it does not begin with the job header SD;MD</translation>
    </message>
    <message>
        <source>the job is not a cutter job: byte 0x%1 at offset %2 is not text</source>
        <translation>the job is not a cutter job: byte 0x%1 at offset %2 is not text</translation>
    </message>
    <message>
        <source>sending to %1: %2 of %3 bytes (%4%)</source>
        <translation>sending to %1: %2 of %3 bytes (%4%)</translation>
    </message>
    <message>
        <source>sent %1 bytes to %2</source>
        <translation>sent %1 bytes to %2</translation>
    </message>
    <message>
        <source>no cutter with id &quot;%1&quot; is attached; the job waits for it</source>
        <translation>no cutter with id &quot;%1&quot; is attached; the job waits for it</translation>
    </message>
    <message>
        <source>cutter busy: another program is sending to %1; the job waits for it</source>
        <translation>cutter busy: another program is sending to %1; the job waits for it</translation>
    </message>
    <message>
        <source>No permission to open the cutter %1: the printing system may not use it. Install the package&apos;s udev rule (/usr/lib/udev/rules.d/60-cutcompanion.rules), then unplug the cutter and plug it in again.</source>
        <translation>No permission to open the cutter %1: the printing system may not use it. Install the package&apos;s udev rule (/usr/lib/udev/rules.d/60-cutcompanion.rules), then unplug the cutter and plug it in again.</translation>
    </message>
    <message>
        <source>cutter stopped accepting data after %1 of %2 bytes (it took nothing for %3 s)</source>
        <translation>cutter stopped accepting data after %1 of %2 bytes (it took nothing for %3 s)</translation>
    </message>
    <message>
        <source>stopped: %1 of %2 bytes went to %3</source>
        <translation>stopped: %1 of %2 bytes went to %3</translation>
    </message>
    <message>
        <source>transfer to %1 failed after %2 of %3 bytes: %4</source>
        <translation>transfer to %1 failed after %2 of %3 bytes: %4</translation>
    </message>
    <message>
        <source>the device URI &quot;%1&quot; names no cutter (cutcompanion://ID)</source>
        <translation>the device URI &quot;%1&quot; names no cutter (cutcompanion://ID)</translation>
    </message>
    <message>
        <source>cannot read the job: %1</source>
        <translation>cannot read the job: %1</translation>
    </message>
    <message>
        <source>stall-timeout takes a whole number of seconds from 1 to 86400</source>
        <translation>stall-timeout takes a whole number of seconds from 1 to 86400</translation>
    </message>
    <message>
        <source>Usage: cutcompanion job-id user title copies options [file]
</source>
        <translation>Usage: cutcompanion job-id user title copies options [file]
</translation>
    </message>
</context>
<context>
    <name>CupsPrinter</name>
    <message>
        <source>No printer was chosen.</source>
        <translation>No printer was chosen.</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>The print server %1 cannot be reached.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: %2.</source>
        <translation>The printer %1 did not take the job: %2.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer within %2 s.</source>
        <translation>The print server %1 did not answer within %2 s.</translation>
    </message>
</context>
<context>
    <name>CupsQueue</name>
    <message>
        <source>the print server %1 cannot be reached</source>
        <translation>the print server %1 cannot be reached</translation>
    </message>
    <message>
        <source>the print server refuses: %1 (run it as root or as a member of the group lpadmin)</source>
        <translation>the print server refuses: %1 (run it as root or as a member of the group lpadmin)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a queue: use up to 127 characters without blanks, &apos;/&apos;, &apos;\&apos;, &apos;?&apos;, quotes or &apos;#&apos;</source>
        <translation>&quot;%1&quot; cannot name a queue: use up to 127 characters without blanks, &apos;/&apos;, &apos;\&apos;, &apos;?&apos;, quotes or &apos;#&apos;</translation>
    </message>
    <message>
        <source>cannot add the queue %1: %2</source>
        <translation>cannot add the queue %1: %2</translation>
    </message>
    <message>
        <source>there is no cutter queue %1</source>
        <translation>there is no cutter queue %1</translation>
    </message>
    <message>
        <source>cannot remove the queue %1: %2</source>
        <translation>cannot remove the queue %1: %2</translation>
    </message>
    <message>
        <source>there is no queue %1</source>
        <translation>there is no queue %1</translation>
    </message>
    <message>
        <source>the queue %1 cannot be asked: %2</source>
        <translation>the queue %1 cannot be asked: %2</translation>
    </message>
    <message>
        <source>the queue %1 did not take the job: %2</source>
        <translation>the queue %1 did not take the job: %2</translation>
    </message>
</context>
<context>
    <name>Cutjob</name>
    <message>
        <source>cutjob: no command given
</source>
        <translation>cutjob: no command given
</translation>
    </message>
    <message>
        <source>cutjob: unknown command
</source>
        <translation>cutjob: unknown command
</translation>
    </message>
    <message>
        <source>cutjob: not enough memory for this job
</source>
        <translation>cutjob: not enough memory for this job
</translation>
    </message>
    <message>
        <source>cutjob: the drawing commands cannot be run: %1
</source>
        <translation>cutjob: the drawing commands cannot be run: %1
</translation>
    </message>
    <message>
        <source>Usage: cutjob &lt;command&gt; [options]

Commands:
  marks     draw the registration marks, the orientation mark and the guide outline
  cut-layer make the cut layer, or trace the contours around the artwork into it
  print     make the production layers non-printing, then publish a PDF or print
  save      compose the cutter job of a drawing and write it to a file
  send      send the cutter job of a drawing, or a job file, to a cutter
  convert   turn PLT files exported by the drawing program into a cutter job
  devices   list the instance ids of the attached cutters
  calibration-sheet  write a calibration sheet: marks, targets, a square cut around each
  calibrate show or set the calibration correction that every job applies
  queue     add, remove or list the cutters&apos; CUPS queues
  history   list the jobs saved or sent, send one again or resume a stopped one

marks, cut-layer, print, save and send DOC.svg do what the window&apos;s buttons do, with
the window&apos;s settings, and write the drawing back.
Run &apos;cutjob &lt;command&gt; --help&apos; for the options of a command.
</source>
        <translation>Usage: cutjob &lt;command&gt; [options]

Commands:
  marks     draw the registration marks, the orientation mark and the guide outline
  cut-layer make the cut layer, or trace the contours around the artwork into it
  print     make the production layers non-printing, then publish a PDF or print
  save      compose the cutter job of a drawing and write it to a file
  send      send the cutter job of a drawing, or a job file, to a cutter
  convert   turn PLT files exported by the drawing program into a cutter job
  devices   list the instance ids of the attached cutters
  calibration-sheet  write a calibration sheet: marks, targets, a square cut around each
  calibrate show or set the calibration correction that every job applies
  queue     add, remove or list the cutters&apos; CUPS queues
  history   list the jobs saved or sent, send one again or resume a stopped one

marks, cut-layer, print, save and send DOC.svg do what the window&apos;s buttons do, with
the window&apos;s settings, and write the drawing back.
Run &apos;cutjob &lt;command&gt; --help&apos; for the options of a command.
</translation>
    </message>
</context>
<context>
    <name>CutterListMenu</name>
    <message>
        <source>No cutter attached</source>
        <translation>No cutter attached</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>CutterQueues</name>
    <message>
        <source>the print server no longer answers about the job</source>
        <translation>the print server no longer answers about the job</translation>
    </message>
</context>
<context>
    <name>DevicesCommand</name>
    <message>
        <source>List the instance ids of the attached cutters, one per line.</source>
        <translation>List the instance ids of the attached cutters, one per line.</translation>
    </message>
    <message>
        <source>takes no arguments</source>
        <translation>takes no arguments</translation>
    </message>
    <message>
        <source>no cutter attached</source>
        <translation>no cutter attached</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>The drawing; it is written back changed.</source>
        <translation>The drawing; it is written back changed.</translation>
    </message>
    <message>
        <source>Read the settings from FILE instead of the window&apos;s config.ini (%1).</source>
        <translation>Read the settings from FILE instead of the window&apos;s config.ini (%1).</translation>
    </message>
    <message>
        <source>no DOC.svg given</source>
        <translation>no DOC.svg given</translation>
    </message>
    <message>
        <source>exactly one DOC.svg expected</source>
        <translation>exactly one DOC.svg expected</translation>
    </message>
    <message>
        <source>cannot read the settings file %1</source>
        <translation>cannot read the settings file %1</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other</source>
        <translation>--%1 and --%2 exclude each other</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>--%1 takes millimetres from %2</source>
        <translation>--%1 takes millimetres from %2</translation>
    </message>
    <message>
        <source>--%1 takes millimetres from %2, or 0 for none</source>
        <translation>--%1 takes millimetres from %2, or 0 for none</translation>
    </message>
    <message>
        <source>Blank cut: the page without marks, placed by its size.</source>
        <translation>Blank cut: the page without marks, placed by its size.</translation>
    </message>
    <message>
        <source>Registered cut, placed by the first registration mark.</source>
        <translation>Registered cut, placed by the first registration mark.</translation>
    </message>
    <message>
        <source>Sort the cut paths in rows.</source>
        <translation>Sort the cut paths in rows.</translation>
    </message>
    <message>
        <source>Keep the cut paths in the drawing&apos;s order.</source>
        <translation>Keep the cut paths in the drawing&apos;s order.</translation>
    </message>
    <message>
        <source>Knife offset in millimetres, %1; 0: off.</source>
        <translation>Knife offset in millimetres, %1; 0: off.</translation>
    </message>
    <message>
        <source>Closing overcut in millimetres, %1; 0: off.</source>
        <translation>Closing overcut in millimetres, %1; 0: off.</translation>
    </message>
    <message>
        <source>Cut a job that reaches more than 10 mm beyond the page all the same.</source>
        <translation>Cut a job that reaches more than 10 mm beyond the page all the same.</translation>
    </message>
    <message>
        <source>Go on when the exported PLT holds instructions the reader skips.</source>
        <translation>Go on when the exported PLT holds instructions the reader skips.</translation>
    </message>
    <message>
        <source>no folder for the export: %1</source>
        <translation>no folder for the export: %1</translation>
    </message>
    <message>
        <source>Draw the registration marks, the orientation mark and the guide outline on the page, each on its layer, as the window&apos;s Registration marks button does. The margins are those of the layout; the options below change them.</source>
        <translation>Draw the registration marks, the orientation mark and the guide outline on the page, each on its layer, as the window&apos;s Registration marks button does. The margins are those of the layout; the options below change them.</translation>
    </message>
    <message>
        <source>Orientation mark in the row of the top marks, 8.5 mm margins.</source>
        <translation>Orientation mark in the row of the top marks, 8.5 mm margins.</translation>
    </message>
    <message>
        <source>Orientation mark below the top-right mark, 22.5 mm top and 38.5 mm bottom margin.</source>
        <translation>Orientation mark below the top-right mark, 22.5 mm top and 38.5 mm bottom margin.</translation>
    </message>
    <message>
        <source>Top margin, %1 mm.</source>
        <translation>Top margin, %1 mm.</translation>
    </message>
    <message>
        <source>Bottom margin, %1 mm.</source>
        <translation>Bottom margin, %1 mm.</translation>
    </message>
    <message>
        <source>Left margin, %1 mm.</source>
        <translation>Left margin, %1 mm.</translation>
    </message>
    <message>
        <source>Right margin, %1 mm.</source>
        <translation>Right margin, %1 mm.</translation>
    </message>
    <message>
        <source>Width of a mark, %1 mm.</source>
        <translation>Width of a mark, %1 mm.</translation>
    </message>
    <message>
        <source>Height of a mark, %1 mm.</source>
        <translation>Height of a mark, %1 mm.</translation>
    </message>
    <message>
        <source>Stroke width of the marks, %1 mm.</source>
        <translation>Stroke width of the marks, %1 mm.</translation>
    </message>
    <message>
        <source>Make the cut layer, as the window&apos;s Cut layer button does: empty for cut lines drawn by hand, or with --trace filled with the contours traced around the artwork.</source>
        <translation>Make the cut layer, as the window&apos;s Cut layer button does: empty for cut lines drawn by hand, or with --trace filled with the contours traced around the artwork.</translation>
    </message>
    <message>
        <source>Trace the contours around all artwork into the cut layer, replacing what it held.</source>
        <translation>Trace the contours around all artwork into the cut layer, replacing what it held.</translation>
    </message>
    <message>
        <source>Only make sure the cut layer exists.</source>
        <translation>Only make sure the cut layer exists.</translation>
    </message>
    <message>
        <source>Make the guide, crease and cut layers non-printing and every other layer printing, as the window&apos;s print button does, then publish the page as PDF or print it.</source>
        <translation>Make the guide, crease and cut layers non-printing and every other layer printing, as the window&apos;s print button does, then publish the page as PDF or print it.</translation>
    </message>
    <message>
        <source>Publish the page to OUT.pdf.</source>
        <translation>Publish the page to OUT.pdf.</translation>
    </message>
    <message>
        <source>Print the page on the printer NAME (a CUPS queue).</source>
        <translation>Print the page on the printer NAME (a CUPS queue).</translation>
    </message>
    <message>
        <source>takes either --pdf OUT.pdf or --printer NAME</source>
        <translation>takes either --pdf OUT.pdf or --printer NAME</translation>
    </message>
    <message>
        <source>--pdf and --printer need a name</source>
        <translation>--pdf and --printer need a name</translation>
    </message>
    <message>
        <source>--pdf %1 names the drawing itself</source>
        <translation>--pdf %1 names the drawing itself</translation>
    </message>
    <message>
        <source>no printer named %1</source>
        <translation>no printer named %1</translation>
    </message>
    <message>
        <source>Compose the cutter job of the page as the window&apos;s Save job button does and write it exactly, with no line end, to JOB.plt (DOC.plt beside the drawing without -o). A saved job never carries the continuous-send count.</source>
        <translation>Compose the cutter job of the page as the window&apos;s Save job button does and write it exactly, with no line end, to JOB.plt (DOC.plt beside the drawing without -o). A saved job never carries the continuous-send count.</translation>
    </message>
    <message>
        <source>Write the job to JOB.plt.</source>
        <translation>Write the job to JOB.plt.</translation>
    </message>
    <message>
        <source>Replace a job file that exists.</source>
        <translation>Replace a job file that exists.</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o needs a file name</translation>
    </message>
    <message>
        <source>-o %1 names the drawing itself</source>
        <translation>-o %1 names the drawing itself</translation>
    </message>
    <message>
        <source>%1 exists; --force replaces it</source>
        <translation>%1 exists; --force replaces it</translation>
    </message>
    <message>
        <source>Continuous send with this count, 0 to %1.</source>
        <translation>Continuous send with this count, 0 to %1.</translation>
    </message>
    <message>
        <source>No continuous-send count.</source>
        <translation>No continuous-send count.</translation>
    </message>
    <message>
        <source>--copies and --no-copies exclude each other</source>
        <translation>--copies and --no-copies exclude each other</translation>
    </message>
    <message>
        <source>--copies takes a whole number from 0 to %1</source>
        <translation>--copies takes a whole number from 0 to %1</translation>
    </message>
    <message>
        <source>Look up images linked by a relative name in DIR instead of the drawing&apos;s folder.</source>
        <translation>Look up images linked by a relative name in DIR instead of the drawing&apos;s folder.</translation>
    </message>
    <message>
        <source>--base-folder names no folder: %1</source>
        <translation>--base-folder names no folder: %1</translation>
    </message>
    <message>
        <source>When another program is changing the drawing, fail at once (exit 5) instead of waiting until it has finished.</source>
        <translation>When another program is changing the drawing, fail at once (exit 5) instead of waiting until it has finished.</translation>
    </message>
    <message>
        <source>waiting for %1: another program is changing it</source>
        <translation>waiting for %1: another program is changing it</translation>
    </message>
    <message>
        <source>%1 is in use: another program is changing it</source>
        <translation>%1 is in use: another program is changing it</translation>
    </message>
    <message>
        <source>%1 cannot be locked: %2</source>
        <translation>%1 cannot be locked: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; a job is not written through it</source>
        <translation>%1 is a symbolic link; a job is not written through it</translation>
    </message>
    <message>
        <source>Write a cutter job to a cutter and wait until it is sent; Ctrl-C stops the transfer.
cutjob send [options] JOB.plt sends a cutter job text byte for byte (--device, --timeout and --no-wait apply); cutjob send --raw FILE sends any plain file&apos;s bytes.
cutjob send [options] DOC.svg first composes the job of the drawing as the window&apos;s send does, with the continuous-send count when the settings or --copies ask for it; --no-wait then also fails at once (exit 5) when another program is changing the drawing.</source>
        <translation>Write a cutter job to a cutter and wait until it is sent; Ctrl-C stops the transfer.
cutjob send [options] JOB.plt sends a cutter job text byte for byte (--device, --timeout and --no-wait apply); cutjob send --raw FILE sends any plain file&apos;s bytes.
cutjob send [options] DOC.svg first composes the job of the drawing as the window&apos;s send does, with the continuous-send count when the settings or --copies ask for it; --no-wait then also fails at once (exit 5) when another program is changing the drawing.</translation>
    </message>
    <message>
        <source>Calibration correction: move the cut this far right, in millimetres, %1.</source>
        <translation>Calibration correction: move the cut this far right, in millimetres, %1.</translation>
    </message>
    <message>
        <source>Calibration correction: move the cut this far down, in millimetres, %1.</source>
        <translation>Calibration correction: move the cut this far down, in millimetres, %1.</translation>
    </message>
    <message>
        <source>Calibration correction: scale the cut across by this factor, from %1 to %2.</source>
        <translation>Calibration correction: scale the cut across by this factor, from %1 to %2.</translation>
    </message>
    <message>
        <source>Calibration correction: scale the cut down the sheet by this factor, from %1 to %2.</source>
        <translation>Calibration correction: scale the cut down the sheet by this factor, from %1 to %2.</translation>
    </message>
    <message>
        <source>No calibration correction, whatever the settings hold.</source>
        <translation>No calibration correction, whatever the settings hold.</translation>
    </message>
    <message>
        <source>--%1 takes a factor from %2 to %3</source>
        <translation>--%1 takes a factor from %2 to %3</translation>
    </message>
    <message>
        <source>Write a calibration sheet to DOC.svg: the registration marks of the settings (the options below change them), five targets with rulers and the cut layer with a square around each. Print it, cut it (cutjob save or send), read at each target where the cut edge crosses the rulers, and enter the opposite of the mean as the correction (cutjob calibrate).</source>
        <translation>Write a calibration sheet to DOC.svg: the registration marks of the settings (the options below change them), five targets with rulers and the cut layer with a square around each. Print it, cut it (cutjob save or send), read at each target where the cut edge crosses the rulers, and enter the opposite of the mean as the correction (cutjob calibrate).</translation>
    </message>
    <message>
        <source>Replace a file that exists.</source>
        <translation>Replace a file that exists.</translation>
    </message>
    <message>
        <source>%1 is no plain file; no sheet is written there</source>
        <translation>%1 is no plain file; no sheet is written there</translation>
    </message>
    <message>
        <source>Trace the contours this far outside the printed edge, in millimetres, %1 (negative: inside it, the print bleeding past the cut); 0: on the edge.</source>
        <translation>Trace the contours this far outside the printed edge, in millimetres, %1 (negative: inside it, the print bleeding past the cut); 0: on the edge.</translation>
    </message>
    <message>
        <source>the job was not kept in the history: %1</source>
        <translation>the job was not kept in the history: %1</translation>
    </message>
</context>
<context>
    <name>DrawingLock</name>
    <message>
        <source>No lock can be made in %1: %2.</source>
        <translation>No lock can be made in %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a folder private to this user.</source>
        <translation>%1 is not a folder private to this user.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used: %2.</source>
        <translation>The lock file %1 cannot be used: %2.</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>No job in the history.</source>
        <translation>No job in the history.</translation>
    </message>
    <message>
        <source>List the jobs kept in the data folder, the newest first, or send one again.
cutjob history [list]: the jobs, numbered.
cutjob history send N: send job N again.
cutjob history resume N: send a stopped or failed job N from the first path the cutter did not get whole.</source>
        <translation>List the jobs kept in the data folder, the newest first, or send one again.
cutjob history [list]: the jobs, numbered.
cutjob history send N: send job N again.
cutjob history resume N: send a stopped or failed job N from the first path the cutter did not get whole.</translation>
    </message>
    <message>
        <source>What to do.</source>
        <translation>What to do.</translation>
    </message>
    <message>
        <source>The job&apos;s number in the list.</source>
        <translation>The job&apos;s number in the list.</translation>
    </message>
    <message>
        <source>takes list, send N or resume N</source>
        <translation>takes list, send N or resume N</translation>
    </message>
    <message>
        <source>no job %1 in the history, which holds %2</source>
        <translation>no job %1 in the history, which holds %2</translation>
    </message>
    <message>
        <source>the text of job %1 cannot be read</source>
        <translation>the text of job %1 cannot be read</translation>
    </message>
    <message>
        <source>job %1 was %2: nothing to resume</source>
        <translation>job %1 was %2: nothing to resume</translation>
    </message>
    <message>
        <source>job %1 has no path left to cut</source>
        <translation>job %1 has no path left to cut</translation>
    </message>
    <message>
        <source>cutjob history: resuming job %1 from path %2 of %3</source>
        <translation>cutjob history: resuming job %1 from path %2 of %3</translation>
    </message>
</context>
<context>
    <name>HistoryEntry</name>
    <message>
        <source>saved</source>
        <translation>saved</translation>
    </message>
    <message>
        <source>sending (not known how it ended)</source>
        <translation>sending (not known how it ended)</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>sent</translation>
    </message>
    <message>
        <source>stopped after path %1 of %2</source>
        <translation>stopped after path %1 of %2</translation>
    </message>
    <message>
        <source>failed after path %1 of %2</source>
        <translation>failed after path %1 of %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, %1 copies</source>
        <translation>, %1 copies</translation>
    </message>
    <message>
        <source>, %1 m pen-up travel</source>
        <translation>, %1 m pen-up travel</translation>
    </message>
    <message>
        <source>, about %1 s</source>
        <translation>, about %1 s</translation>
    </message>
</context>
<context>
    <name>HostPrintSettings</name>
    <message>
        <source>Printing needs the program&apos;s window system.</source>
        <translation>Printing needs the program&apos;s window system.</translation>
    </message>
    <message>
        <source>No file was chosen to print to.</source>
        <translation>No file was chosen to print to.</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>There is no such file.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>It is a folder, not a file.</translation>
    </message>
    <message>
        <source>It is not a plain file (a pipe or a device, for instance).</source>
        <translation>It is not a plain file (a pipe or a device, for instance).</translation>
    </message>
    <message>
        <source>It is larger than %1.</source>
        <translation>It is larger than %1.</translation>
    </message>
</context>
<context>
    <name>JobHistory</name>
    <message numerus="yes">
        <source>%n path, %1 m</source>
        <translation>
            <numerusform>%n path, %1 m</numerusform>
            <numerusform>%n paths, %1 m</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n paths, %1 m</source>
        <translation>
            <numerusform>%n path, %1 m</numerusform>
            <numerusform>%n paths, %1 m</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>The folder %1 could not be made.</translation>
    </message>
    <message>
        <source>The job is no longer in the history.</source>
        <translation>The job is no longer in the history.</translation>
    </message>
</context>
<context>
    <name>JobHistoryDialog</name>
    <message>
        <source>Job history</source>
        <translation>Job history</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Send again</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Send a stopped or failed job from the first path the cutter did not get whole.</source>
        <translation>Send a stopped or failed job from the first path the cutter did not get whole.</translation>
    </message>
    <message>
        <source>No job in the history.</source>
        <translation>No job in the history.</translation>
    </message>
</context>
<context>
    <name>MessagesDialog</name>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copy all</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>No messages since the window opened.</source>
        <translation>No messages since the window opened.</translation>
    </message>
</context>
<context>
    <name>PdfPublisher</name>
    <message>
        <source>No file name was given.</source>
        <translation>No file name was given.</translation>
    </message>
    <message>
        <source>A PDF with a password or encryption cannot be written here.</source>
        <translation>A PDF with a password or encryption cannot be written here.</translation>
    </message>
</context>
<context>
    <name>PluginMW</name>
    <message>
        <source>添加套准标记</source>
        <translation>Add registration marks</translation>
    </message>
    <message>
        <source>建立切割边界层</source>
        <translation>Create the cut layer</translation>
    </message>
    <message>
        <source>设置中心</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>保存为*.plt文件</source>
        <translation>Save the job as a .plt file</translation>
    </message>
    <message>
        <source>调整层以打印</source>
        <translation>Set up the layers for printing</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>发送至机器</source>
        <translation>Send to the cutter</translation>
    </message>
    <message>
        <source>顶部:</source>
        <translation>Upper</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>横向标记点</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>空白切割</source>
        <translation>Blank cut</translation>
    </message>
    <message>
        <source>左边:</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右边:</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>W:</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>粗:</source>
        <translation>Wt:</translation>
    </message>
    <message>
        <source>底部:</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>CorelDraw:</source>
        <translation>CorelDraw:</translation>
    </message>
    <message>
        <source>刻刀补偿:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>闭合补偿:</source>
        <translation>Overcut:</translation>
    </message>
    <message>
        <source>自动排序</source>
        <translation>Auto sort</translation>
    </message>
    <message>
        <source>连续发送:</source>
        <translation>Repeat:</translation>
    </message>
    <message>
        <source>添加切割层时创建切割边界</source>
        <translation>Trace a boundary into the cut layer</translation>
    </message>
    <message>
        <source>调整打印时保存PDF文件</source>
        <translation>Save a PDF when preparing the print</translation>
    </message>
    <message>
        <source>cutcompanion %1

Registration marks, cut layers and cutter jobs for print-and-cut work.
No licence has been granted for cutcompanion itself yet.

Libraries used:
%2</source>
        <translation>cutcompanion %1

Registration marks, cut layers and cutter jobs for print-and-cut work.
No licence has been granted for cutcompanion itself yet.

Libraries used:
%2</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>请确认CorelDraw安装并选择正确的CorelDraw版本...</source>
        <translation>Make sure CorelDraw is installed and the right CorelDraw version is chosen in the settings.</translation>
    </message>
    <message>
        <source>There is not enough memory for this command; nothing more was done.</source>
        <translation>There is not enough memory for this command; nothing more was done.</translation>
    </message>
    <message>
        <source>SavePDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>PDF File(*.pdf);;All File(*.*)</source>
        <translation>PDF files (*.pdf);;All files (*)</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1.</source>
        <translation>The PDF could not be written to %1.</translation>
    </message>
    <message>
        <source>SavePlt</source>
        <translation>Save cutter job</translation>
    </message>
    <message>
        <source>HPGL File(*.plt);;All File(*.*)</source>
        <translation>Cutter jobs (*.plt);;All files (*)</translation>
    </message>
    <message>
        <source>The job could not be saved to %1. %2</source>
        <translation>The job could not be saved to %1. %2</translation>
    </message>
    <message>
        <source>Ensure the effect what you see is what you want.</source>
        <translation>Check that the preview shows the cut you want.</translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; to start, or</source>
        <translation>Click OK to start cutting, or</translation>
    </message>
    <message>
        <source>Click &apos;Cancel&apos; to adjust the parameters.</source>
        <translation>Cancel to change the settings first.</translation>
    </message>
    <message>
        <source>Closing the window stops sending: the cutter gets part of the job.</source>
        <translation>Closing the window stops sending: the cutter gets part of the job.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Sending</translation>
    </message>
    <message>
        <source>Stop and close</source>
        <translation>Stop and close</translation>
    </message>
    <message>
        <source>Keep sending</source>
        <translation>Keep sending</translation>
    </message>
    <message>
        <source>%1 — cutcompanion</source>
        <translation>%1 — cutcompanion</translation>
    </message>
    <message>
        <source>Document: %1
Jobs go to the cutter chosen here.</source>
        <translation>Document: %1
Jobs go to the cutter chosen here.</translation>
    </message>
    <message>
        <source>Documents cannot be opened from this window.</source>
        <translation>Documents cannot be opened from this window.</translation>
    </message>
    <message>
        <source>Open drawing</source>
        <translation>Open drawing</translation>
    </message>
    <message>
        <source>About cutcompanion</source>
        <translation>About cutcompanion</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Open data folder</source>
        <translation>Open data folder</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>System (%1)</source>
        <translation>System (%1)</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Program:</translation>
    </message>
    <message>
        <source>Distance of the registration marks from the top edge of the page; the mark layout sets it.</source>
        <translation>Distance of the registration marks from the top edge of the page; the mark layout sets it.</translation>
    </message>
    <message>
        <source>Distance of the registration marks from the left edge of the page; the mark layout sets it.</source>
        <translation>Distance of the registration marks from the left edge of the page; the mark layout sets it.</translation>
    </message>
    <message>
        <source>Distance of the registration marks from the right edge of the page; the mark layout sets it.</source>
        <translation>Distance of the registration marks from the right edge of the page; the mark layout sets it.</translation>
    </message>
    <message>
        <source>Distance of the registration marks from the bottom edge of the page; the mark layout sets it.</source>
        <translation>Distance of the registration marks from the bottom edge of the page; the mark layout sets it.</translation>
    </message>
    <message>
        <source>Width of a registration cross</source>
        <translation>Width of a registration cross</translation>
    </message>
    <message>
        <source>Height of a registration cross</source>
        <translation>Height of a registration cross</translation>
    </message>
    <message>
        <source>Line weight of a registration cross</source>
        <translation>Line weight of a registration cross</translation>
    </message>
    <message>
        <source>Horizontal mark layout: the orientation mark goes to the left of the top-right cross and all four margins are 8.5 mm. Unchecked, it goes below that cross, with 22.5 mm at the top and 38.5 mm at the bottom.</source>
        <translation>Horizontal mark layout: the orientation mark goes to the left of the top-right cross and all four margins are 8.5 mm. Unchecked, it goes below that cross, with 22.5 mm at the top and 38.5 mm at the bottom.</translation>
    </message>
    <message>
        <source>Cut the page without registration marks, placed by the page size alone.</source>
        <translation>Cut the page without registration marks, placed by the page size alone.</translation>
    </message>
    <message>
        <source>Knife offset: the tip of a drag knife trails a little behind the centre of its holder. Each cut line is carried on by this distance and the blade is swung round every corner, so that corners come out sharp. Use the offset given for your blade, in millimetres.</source>
        <translation>Knife offset: the tip of a drag knife trails a little behind the centre of its holder. Each cut line is carried on by this distance and the blade is swung round every corner, so that corners come out sharp. Use the offset given for your blade, in millimetres.</translation>
    </message>
    <message>
        <source>Closing overcut: each closed shape is cut this far past its starting point, so that the cut meets itself and the piece comes out cleanly. In millimetres.</source>
        <translation>Closing overcut: each closed shape is cut this far past its starting point, so that the cut meets itself and the piece comes out cleanly. In millimetres.</translation>
    </message>
    <message>
        <source>Cut the shapes row by row from the top of the sheet, each row the other way round, so that the knife travels less between them.</source>
        <translation>Cut the shapes row by row from the top of the sheet, each row the other way round, so that the knife travels less between them.</translation>
    </message>
    <message>
        <source>Continuous sending: the job sent to the cutter carries this count, for cutters that cut the same job on that many sheets in a row. Saved .plt files never carry it.</source>
        <translation>Continuous sending: the job sent to the cutter carries this count, for cutters that cut the same job on that many sheets in a row. Saved .plt files never carry it.</translation>
    </message>
    <message>
        <source>The cut layer button also traces a cut line around all the artwork.</source>
        <translation>The cut layer button also traces a cut line around all the artwork.</translation>
    </message>
    <message>
        <source>The print button saves the page as a PDF file instead of opening the print dialog.</source>
        <translation>The print button saves the page as a PDF file instead of opening the print dialog.</translation>
    </message>
    <message>
        <source>Stop sending</source>
        <translation>Stop sending</translation>
    </message>
    <message>
        <source>Stop sending to %1?</source>
        <translation>Stop sending to %1?</translation>
    </message>
    <message>
        <source>Stop it, or queue a new job after it?</source>
        <translation>Stop it, or queue a new job after it?</translation>
    </message>
    <message>
        <source>Queue new job</source>
        <translation>Queue new job</translation>
    </message>
    <message>
        <source>Stop it, or send a new job to %1?</source>
        <translation>Stop it, or send a new job to %1?</translation>
    </message>
    <message>
        <source>Send new job</source>
        <translation>Send new job</translation>
    </message>
    <message>
        <source>Click to stop it or to queue another job.</source>
        <translation>Click to stop it or to queue another job.</translation>
    </message>
    <message>
        <source>Tracing the cut boundary…</source>
        <translation>Tracing the cut boundary…</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>Opening %1…</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg *.svgz);;All files (*)</source>
        <translation>SVG drawing (*.svg *.svgz);;All files (*)</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>No permission</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Drawing program: embedded SVG host</source>
        <translation>Drawing program: embedded SVG host</translation>
    </message>
    <message>
        <source>The program&apos;s own drawing host opens and saves the SVG file and carries out the commands here. The drawing program version in the settings is kept as it is.</source>
        <translation>The program&apos;s own drawing host opens and saves the SVG file and carries out the commands here. The drawing program version in the settings is kept as it is.</translation>
    </message>
    <message>
        <source>Ready to cut?</source>
        <translation>Ready to cut?</translation>
    </message>
    <message>
        <source>The calibration correction could not be written to %1</source>
        <translation>The calibration correction could not be written to %1</translation>
    </message>
    <message>
        <source>No calibration correction</source>
        <translation>No calibration correction</translation>
    </message>
    <message>
        <source>Calibration sheet</source>
        <translation>Calibration sheet</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Calibration…</source>
        <translation>Calibration…</translation>
    </message>
    <message>
        <source>Contour offset of the traced cut line, in millimetres: positive leaves a white border around each sticker, negative cuts inside the print so that it bleeds past the cut. Stickers that an outward offset makes touch become one; parts thinner than twice an inward offset are dropped, and the status line counts them.</source>
        <translation>Contour offset of the traced cut line, in millimetres: positive leaves a white border around each sticker, negative cuts inside the print so that it bleeds past the cut. Stickers that an outward offset makes touch become one; parts thinner than twice an inward offset are dropped, and the status line counts them.</translation>
    </message>
    <message>
        <source>轮廓偏移：</source>
        <translation>Contour offset:</translation>
    </message>
    <message>
        <source>The job was not kept in the history: %1</source>
        <translation>The job was not kept in the history: %1</translation>
    </message>
    <message>
        <source>The job is no longer in the history.</source>
        <translation>The job is no longer in the history.</translation>
    </message>
    <message>
        <source>The job has no path left to cut.</source>
        <translation>The job has no path left to cut.</translation>
    </message>
    <message>
        <source>From path %1 of %2: the paths before it were cut.</source>
        <translation>From path %1 of %2: the paths before it were cut.</translation>
    </message>
    <message>
        <source>Job history</source>
        <translation>Job history</translation>
    </message>
    <message>
        <source>With automatic ordering, every shape that lies inside another (a hole, a letter&apos;s counter, a sticker in a frame) is cut before the one around it, so that nothing shifts before its inside is cut.</source>
        <translation>With automatic ordering, every shape that lies inside another (a hole, a letter&apos;s counter, a sticker in a frame) is cut before the one around it, so that nothing shifts before its inside is cut.</translation>
    </message>
    <message>
        <source>内部优先</source>
        <translation>Inside first</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>QPaintWidget</name>
    <message>
        <source>Drag to move the job; turn the mouse wheel to zoom about the pointer.</source>
        <translation>Drag to move the job; turn the mouse wheel to zoom about the pointer.</translation>
    </message>
    <message>
        <source>Direction X:</source>
        <translation>Direction X:</translation>
    </message>
    <message>
        <source>Direction Y:</source>
        <translation>Direction Y:</translation>
    </message>
    <message>
        <source>knife →</source>
        <translation>knife →</translation>
    </message>
    <message>
        <source>sheet feed →</source>
        <translation>sheet feed →</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>origin: the first mark</source>
        <translation>origin: the first mark</translation>
    </message>
    <message>
        <source>origin: the page&apos;s top left corner</source>
        <translation>origin: the page&apos;s top left corner</translation>
    </message>
    <message>
        <source>%1 × %2 mm, %3 m of cut</source>
        <translation>%1 × %2 mm, %3 m of cut</translation>
    </message>
    <message numerus="yes">
        <source>%n path</source>
        <translation>
            <numerusform>%n path</numerusform>
            <numerusform>%n paths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n paths</source>
        <translation>
            <numerusform>%n path</numerusform>
            <numerusform>%n paths</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 m pen-up travel</source>
        <translation>%1 m pen-up travel</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>about %1</translation>
    </message>
</context>
<context>
    <name>QueueCommand</name>
    <message>
        <source>Add a raw CUPS queue for a cutter: jobs sent to it reach the cutter byte for byte, one after the other.</source>
        <translation>Add a raw CUPS queue for a cutter: jobs sent to it reach the cutter byte for byte, one after the other.</translation>
    </message>
    <message>
        <source>The instance id of the cutter (see &apos;cutjob devices&apos;); without it the first cutter attached.</source>
        <translation>The instance id of the cutter (see &apos;cutjob devices&apos;); without it the first cutter attached.</translation>
    </message>
    <message>
        <source>The queue&apos;s name (default: cutter-ID).</source>
        <translation>The queue&apos;s name (default: cutter-ID).</translation>
    </message>
    <message>
        <source>Share the queue: other machines reach it as ipp://HOST/printers/NAME.</source>
        <translation>Share the queue: other machines reach it as ipp://HOST/printers/NAME.</translation>
    </message>
    <message>
        <source>queue add takes no file</source>
        <translation>queue add takes no file</translation>
    </message>
    <message>
        <source>--device needs an instance id</source>
        <translation>--device needs an instance id</translation>
    </message>
    <message>
        <source>no cutter attached: plug it in or name it with --device</source>
        <translation>no cutter attached: plug it in or name it with --device</translation>
    </message>
    <message>
        <source>queue %1 added for the cutter %2</source>
        <translation>queue %1 added for the cutter %2</translation>
    </message>
    <message>
        <source>queue %1 added for the cutter %2, shared as ipp://%3/printers/%1</source>
        <translation>queue %1 added for the cutter %2, shared as ipp://%3/printers/%1</translation>
    </message>
    <message>
        <source>the print server shares no queues yet: run &apos;cupsctl --share-printers&apos; for other machines to reach it</source>
        <translation>the print server shares no queues yet: run &apos;cupsctl --share-printers&apos; for other machines to reach it</translation>
    </message>
    <message>
        <source>Remove a cutter queue.</source>
        <translation>Remove a cutter queue.</translation>
    </message>
    <message>
        <source>The queue to remove.</source>
        <translation>The queue to remove.</translation>
    </message>
    <message>
        <source>queue remove takes exactly one queue name</source>
        <translation>queue remove takes exactly one queue name</translation>
    </message>
    <message>
        <source>List the cutter queues CUPS knows, its own and the shared ones it finds on the network: name, where the jobs go, and its state.</source>
        <translation>List the cutter queues CUPS knows, its own and the shared ones it finds on the network: name, where the jobs go, and its state.</translation>
    </message>
    <message>
        <source>queue list takes no arguments</source>
        <translation>queue list takes no arguments</translation>
    </message>
    <message>
        <source>no cutter queue</source>
        <translation>no cutter queue</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>shared</translation>
    </message>
    <message>
        <source>network</source>
        <translation>network</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>rejecting</source>
        <translation>rejecting</translation>
    </message>
    <message>
        <source>Usage: cutjob queue add [--device ID] [--name NAME] [--share]
       cutjob queue remove NAME
       cutjob queue list
</source>
        <translation>Usage: cutjob queue add [--device ID] [--name NAME] [--share]
       cutjob queue remove NAME
       cutjob queue list
</translation>
    </message>
    <message>
        <source>add, remove or list?</source>
        <translation>add, remove or list?</translation>
    </message>
    <message>
        <source>unknown action %1: add, remove or list</source>
        <translation>unknown action %1: add, remove or list</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>The file keeps its earlier content.</source>
        <translation>The file keeps its earlier content.</translation>
    </message>
    <message>
        <source>Its earlier content could not be put back.</source>
        <translation>Its earlier content could not be put back.</translation>
    </message>
    <message>
        <source>The content could not be written.</source>
        <translation>The content could not be written.</translation>
    </message>
    <message>
        <source>It is a symbolic link, which is not written through.</source>
        <translation>It is a symbolic link, which is not written through.</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist.</source>
        <translation>It is a link to a file that does not exist.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>It is a folder.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>It is not a plain file.</translation>
    </message>
</context>
<context>
    <name>SendCommand</name>
    <message>
        <source>sending to %1: %2 of %3 bytes (%4%)</source>
        <translation>sending to %1: %2 of %3 bytes (%4%)</translation>
    </message>
    <message>
        <source>, %1 kB/s</source>
        <translation>, %1 kB/s</translation>
    </message>
    <message>
        <source>no cutter attached</source>
        <translation>no cutter attached</translation>
    </message>
    <message>
        <source>Write a cutter job file to a cutter and wait until it is sent. Ctrl-C stops the transfer.</source>
        <translation>Write a cutter job file to a cutter and wait until it is sent. Ctrl-C stops the transfer.</translation>
    </message>
    <message>
        <source>The job to send.</source>
        <translation>The job to send.</translation>
    </message>
    <message>
        <source>Give up when the cutter takes no data at all for this many seconds (default %1). A cutter that is cutting takes data slowly; that is not a stop.</source>
        <translation>Give up when the cutter takes no data at all for this many seconds (default %1). A cutter that is cutting takes data slowly; that is not a stop.</translation>
    </message>
    <message>
        <source>When another program is sending to the cutter, fail at once (&quot;cutter busy&quot;) instead of waiting until it has finished.</source>
        <translation>When another program is sending to the cutter, fail at once (&quot;cutter busy&quot;) instead of waiting until it has finished.</translation>
    </message>
    <message>
        <source>takes exactly one job file</source>
        <translation>takes exactly one job file</translation>
    </message>
    <message>
        <source>--device needs an instance id</source>
        <translation>--device needs an instance id</translation>
    </message>
    <message>
        <source>--timeout needs a number of seconds above 0</source>
        <translation>--timeout needs a number of seconds above 0</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>waiting for %1: another program is sending to it</source>
        <translation>waiting for %1: another program is sending to it</translation>
    </message>
    <message>
        <source>sent %1 bytes to %2</source>
        <translation>sent %1 bytes to %2</translation>
    </message>
    <message>
        <source>stopped: %1 of %2 bytes went to %3</source>
        <translation>stopped: %1 of %2 bytes went to %3</translation>
    </message>
    <message>
        <source>transfer to %1 failed after %2 of %3 bytes: %4</source>
        <translation>transfer to %1 failed after %2 of %3 bytes: %4</translation>
    </message>
    <message>
        <source>no cutter with id &quot;%1&quot; is attached</source>
        <translation>no cutter with id &quot;%1&quot; is attached</translation>
    </message>
    <message>
        <source>cutter busy: another program is sending to %1</source>
        <translation>cutter busy: another program is sending to %1</translation>
    </message>
    <message>
        <source>cutter stopped accepting data after %1 of %2 bytes (it took nothing for %3 s)</source>
        <translation>cutter stopped accepting data after %1 of %2 bytes (it took nothing for %3 s)</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 is not a plain file</translation>
    </message>
    <message>
        <source>%1 is larger than %2</source>
        <translation>%1 is larger than %2</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>it does not begin with the job header SD;MD (--raw sends it anyway)</source>
        <translation>it does not begin with the job header SD;MD (--raw sends it anyway)</translation>
    </message>
    <message>
        <source>byte 0x%1 at offset %2 is not text (--raw sends it anyway)</source>
        <translation>byte 0x%1 at offset %2 is not text (--raw sends it anyway)</translation>
    </message>
    <message>
        <source>%1 is not a cutter job: %2</source>
        <translation>%1 is not a cutter job: %2</translation>
    </message>
    <message>
        <source>Send the file&apos;s bytes whatever they are, not only a cutter job text.</source>
        <translation>Send the file&apos;s bytes whatever they are, not only a cutter job text.</translation>
    </message>
    <message>
        <source>The instance id of the cutter (see &apos;cutjob devices&apos;); without it the first cutter listed that this user may open.</source>
        <translation>The instance id of the cutter (see &apos;cutjob devices&apos;); without it the first cutter listed that this user may open.</translation>
    </message>
    <message>
        <source>waiting for %1: %2</source>
        <translation>waiting for %1: %2</translation>
    </message>
    <message>
        <source>waiting for %1: the job is held (the cutter is absent or busy, or the job was held in CUPS); it is tried again shortly</source>
        <translation>waiting for %1: the job is held (the cutter is absent or busy, or the job was held in CUPS); it is tried again shortly</translation>
    </message>
    <message>
        <source>waiting for %1: the job is queued</source>
        <translation>waiting for %1: the job is queued</translation>
    </message>
    <message>
        <source>sending to %1: %2%</source>
        <translation>sending to %1: %2%</translation>
    </message>
    <message>
        <source>sending to %1</source>
        <translation>sending to %1</translation>
    </message>
    <message>
        <source>queued as job %1 on %2</source>
        <translation>queued as job %1 on %2</translation>
    </message>
    <message>
        <source>stopped: the job %1 was cancelled after %2% went to %3; the cutter ends it at its instruction with its closing</source>
        <translation>stopped: the job %1 was cancelled after %2% went to %3; the cutter ends it at its instruction with its closing</translation>
    </message>
    <message>
        <source>stopped: the job %1 was cancelled before it reached the cutter</source>
        <translation>stopped: the job %1 was cancelled before it reached the cutter</translation>
    </message>
    <message>
        <source>the job %1 was cancelled on %2</source>
        <translation>the job %1 was cancelled on %2</translation>
    </message>
    <message>
        <source>the job %1 on %2 failed</source>
        <translation>the job %1 on %2 failed</translation>
    </message>
    <message>
        <source>the print server no longer answers about the job %1 on %2: %3</source>
        <translation>the print server no longer answers about the job %1 on %2: %3</translation>
    </message>
    <message>
        <source>Send the job to this CUPS cutter queue (a name, or a URI such as ipp://HOST/printers/NAME; see &apos;cutjob queue list&apos;) and wait until it has ended; with --no-wait return as soon as the queue has it.</source>
        <translation>Send the job to this CUPS cutter queue (a name, or a URI such as ipp://HOST/printers/NAME; see &apos;cutjob queue list&apos;) and wait until it has ended; with --no-wait return as soon as the queue has it.</translation>
    </message>
    <message>
        <source>--queue needs a queue name or URI</source>
        <translation>--queue needs a queue name or URI</translation>
    </message>
    <message>
        <source>--queue and --device exclude each other</source>
        <translation>--queue and --device exclude each other</translation>
    </message>
    <message>
        <source>sending to a CUPS queue is not available here</source>
        <translation>sending to a CUPS queue is not available here</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 is not a plain file; the defaults are used</source>
        <translation>%1 is not a plain file; the defaults are used</translation>
    </message>
    <message>
        <source>%1 is not a plain file; the defaults are used and the settings are not saved</source>
        <translation>%1 is not a plain file; the defaults are used and the settings are not saved</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>%1 set to %2, its largest value</source>
        <translation>%1 set to %2, its largest value</translation>
    </message>
    <message>
        <source>%1 set to %2, its smallest value</source>
        <translation>%1 set to %2, its smallest value</translation>
    </message>
    <message>
        <source>Contour offset set to %1, its largest value</source>
        <translation>Contour offset set to %1, its largest value</translation>
    </message>
    <message>
        <source>Contour offset set to %1, its smallest value</source>
        <translation>Contour offset set to %1, its smallest value</translation>
    </message>
</context>
<context>
    <name>SvgDocumentFile</name>
    <message>
        <source>%1 cannot be opened. %2</source>
        <translation>%1 cannot be opened. %2</translation>
    </message>
    <message>
        <source>The drawing could not be saved to %1. %2</source>
        <translation>The drawing could not be saved to %1. %2</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was opened; it was left as it is. Open it again to go on.</source>
        <translation>The file was changed by another program since it was opened; it was left as it is. Open it again to go on.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>The file is read-only.</translation>
    </message>
    <message>
        <source>Its copy as it was opened could not be kept as %1: %2 The file was left as it is.</source>
        <translation>Its copy as it was opened could not be kept as %1: %2 The file was left as it is.</translation>
    </message>
    <message>
        <source>It could not be compressed.</source>
        <translation>It could not be compressed.</translation>
    </message>
    <message>
        <source>It is a compressed SVG file that cannot be unpacked: %1.</source>
        <translation>It is a compressed SVG file that cannot be unpacked: %1.</translation>
    </message>
    <message>
        <source>It unpacks to more than %1 MB.</source>
        <translation>It unpacks to more than %1 MB.</translation>
    </message>
    <message>
        <source>it ends before its data does</source>
        <translation>it ends before its data does</translation>
    </message>
    <message>
        <source>It was not well-formed XML when it was opened and the program could not mend it, so nothing was written and the file was left as it is. %1</source>
        <translation>It was not well-formed XML when it was opened and the program could not mend it, so nothing was written and the file was left as it is. %1</translation>
    </message>
    <message>
        <source>The program produced a broken file, so nothing was written and the file was left as it is. %1</source>
        <translation>The program produced a broken file, so nothing was written and the file was left as it is. %1</translation>
    </message>
    <message>
        <source>Another program is changing the file; it was left as it is. Try again when that program has finished.</source>
        <translation>Another program is changing the file; it was left as it is. Try again when that program has finished.</translation>
    </message>
    <message>
        <source>The file was left as it is.</source>
        <translation>The file was left as it is.</translation>
    </message>
    <message>
        <source>A shape it would write lies out of any page.</source>
        <translation>A shape it would write lies out of any page.</translation>
    </message>
    <message>
        <source>%1 shapes it would write lie out of any page.</source>
        <translation>%1 shapes it would write lie out of any page.</translation>
    </message>
</context>
<context>
    <name>SvgImages</name>
    <message>
        <source>It names no file of this computer.</source>
        <translation>It names no file of this computer.</translation>
    </message>
    <message>
        <source>It names no file.</source>
        <translation>It names no file.</translation>
    </message>
    <message>
        <source>It is named relative to a folder the drawing does not have.</source>
        <translation>It is named relative to a folder the drawing does not have.</translation>
    </message>
    <message>
        <source>It is no image the program can read.</source>
        <translation>It is no image the program can read.</translation>
    </message>
    <message>
        <source>Its size in pixels cannot be read.</source>
        <translation>Its size in pixels cannot be read.</translation>
    </message>
    <message>
        <source>It has %1 x %2 pixels; an image may have %3 million at most.</source>
        <translation>It has %1 x %2 pixels; an image may have %3 million at most.</translation>
    </message>
    <message>
        <source>It cannot be decoded: %1.</source>
        <translation>It cannot be decoded: %1.</translation>
    </message>
    <message>
        <source>An image with no link</source>
        <translation>An image with no link</translation>
    </message>
    <message>
        <source>An embedded image</source>
        <translation>An embedded image</translation>
    </message>
    <message>
        <source>Its data: address holds no data.</source>
        <translation>Its data: address holds no data.</translation>
    </message>
    <message>
        <source>With it the drawing&apos;s images would have more than %1 million pixels.</source>
        <translation>With it the drawing&apos;s images would have more than %1 million pixels.</translation>
    </message>
    <message>
        <source>With it the drawing&apos;s linked images would take more than %1.</source>
        <translation>With it the drawing&apos;s linked images would take more than %1.</translation>
    </message>
    <message>
        <source>%1 is not printed: %2</source>
        <translation>%1 is not printed: %2</translation>
    </message>
    <message>
        <source>A drawing shown as an image links no files.</source>
        <translation>A drawing shown as an image links no files.</translation>
    </message>
</context>
<context>
    <name>SvgPageRenderer</name>
    <message>
        <source>The drawing cannot be rendered: %1.</source>
        <translation>The drawing cannot be rendered: %1.</translation>
    </message>
    <message>
        <source>The PDF cannot be written: %1.</source>
        <translation>The PDF cannot be written: %1.</translation>
    </message>
    <message>
        <source>the drawing repeats content beyond what can be printed (%1)</source>
        <translation>the drawing repeats content beyond what can be printed (%1)</translation>
    </message>
    <message>
        <source>its clones or markers go past what the cut layer takes of them</source>
        <translation>its clones or markers go past what the cut layer takes of them</translation>
    </message>
    <message>
        <source>clones, markers, masks or patterns nested more than %1 deep</source>
        <translation>clones, markers, masks or patterns nested more than %1 deep</translation>
    </message>
    <message>
        <source>%1 elements to draw, at most %2</source>
        <translation>%1 elements to draw, at most %2</translation>
    </message>
    <message>
        <source>filters and masks print at %1 dpi so that the print takes seconds and fits in memory</source>
        <translation>filters and masks print at %1 dpi so that the print takes seconds and fits in memory</translation>
    </message>
    <message numerus="yes">
        <source>the drawing&apos;s filters and masks need more time and memory than a print may take, even at %2 dpi (%n elements drawn into images of the page; convert them to bitmaps)</source>
        <translation>
            <numerusform>the drawing&apos;s filters and masks need more time and memory than a print may take, even at %2 dpi (%n element drawn into an image of the page; convert it to a bitmap)</numerusform>
            <numerusform>the drawing&apos;s filters and masks need more time and memory than a print may take, even at %2 dpi (%n elements drawn into images of the page; convert them to bitmaps)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SvgReadBack</name>
    <message>
        <source>On line %1 the default namespace is declared twice in one start tag.</source>
        <translation>On line %1 the default namespace is declared twice in one start tag.</translation>
    </message>
    <message>
        <source>On line %1 the prefix %2 is declared twice in one start tag.</source>
        <translation>On line %1 the prefix %2 is declared twice in one start tag.</translation>
    </message>
    <message>
        <source>It is not well-formed XML on line %1: %2.</source>
        <translation>It is not well-formed XML on line %1: %2.</translation>
    </message>
</context>
<context>
    <name>SvgReader</name>
    <message>
        <source>It is not an SVG document: its outermost element is &lt;%1&gt;.</source>
        <translation>It is not an SVG document: its outermost element is &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>Its elements are nested more than %1 deep (line %2).</source>
        <translation>Its elements are nested more than %1 deep (line %2).</translation>
    </message>
    <message>
        <source>the file ends before the document does</source>
        <translation>the file ends before the document does</translation>
    </message>
    <message>
        <source>It cannot be read as SVG: %1 (line %2, column %3).</source>
        <translation>It cannot be read as SVG: %1 (line %2, column %3).</translation>
    </message>
    <message>
        <source>It is not an SVG document: it holds no elements.</source>
        <translation>It is not an SVG document: it holds no elements.</translation>
    </message>
    <message>
        <source>clone</source>
        <translation>clone</translation>
    </message>
    <message>
        <source>marker</source>
        <translation>marker</translation>
    </message>
    <message>
        <source>flowed text</source>
        <translation>flowed text</translation>
    </message>
    <message>
        <source>foreign object</source>
        <translation>foreign object</translation>
    </message>
    <message>
        <source>The %1 of the &lt;svg&gt; element (&quot;%2&quot;) is not a length it can use.</source>
        <translation>The %1 of the &lt;svg&gt; element (&quot;%2&quot;) is not a length it can use.</translation>
    </message>
    <message>
        <source>The viewBox of the &lt;svg&gt; element (&quot;%1&quot;) cannot be read.</source>
        <translation>The viewBox of the &lt;svg&gt; element (&quot;%1&quot;) cannot be read.</translation>
    </message>
    <message>
        <source>It has no page size: the &lt;svg&gt; element needs a width and a height or a viewBox.</source>
        <translation>It has no page size: the &lt;svg&gt; element needs a width and a height or a viewBox.</translation>
    </message>
    <message>
        <source>Its page (%1 x %2 mm) is larger than any sheet a cutter can take.</source>
        <translation>Its page (%1 x %2 mm) is larger than any sheet a cutter can take.</translation>
    </message>
    <message>
        <source>The path data of the &lt;%1&gt; element on line %2 cannot be read.</source>
        <translation>The path data of the &lt;%1&gt; element on line %2 cannot be read.</translation>
    </message>
    <message>
        <source>The &lt;%1&gt; element on line %2 lies out of any page.</source>
        <translation>The &lt;%1&gt; element on line %2 lies out of any page.</translation>
    </message>
    <message>
        <source>text on a path</source>
        <translation>text on a path</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>1 element not turned into shapes: %1</source>
        <translation>1 element not turned into shapes: %1</translation>
    </message>
    <message>
        <source>%1 elements not turned into shapes: %2</source>
        <translation>%1 elements not turned into shapes: %2</translation>
    </message>
    <message>
        <source>It is empty.</source>
        <translation>It is empty.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text; save it as UTF-8 (plain SVG) and open it again.</source>
        <translation>It is not UTF-8 text; save it as UTF-8 (plain SVG) and open it again.</translation>
    </message>
    <message>
        <source>1 image not printed and not cut: %1</source>
        <translation>1 image not printed and not cut: %1</translation>
    </message>
    <message>
        <source>%1 images not printed and not cut: %2</source>
        <translation>%1 images not printed and not cut: %2</translation>
    </message>
    <message>
        <source>%1 more.</source>
        <translation>%1 more.</translation>
    </message>
    <message>
        <source>style sheet of another file</source>
        <translation>style sheet of another file</translation>
    </message>
    <message>
        <source>mask of the outermost element</source>
        <translation>mask of the outermost element</translation>
    </message>
    <message>
        <source>clip path of the outermost element</source>
        <translation>clip path of the outermost element</translation>
    </message>
    <message>
        <source>drawing shown as an image</source>
        <translation>drawing shown as an image</translation>
    </message>
    <message>
        <source>%1 with a value that cannot be read</source>
        <translation>%1 with a value that cannot be read</translation>
    </message>
    <message>
        <source>1 path cut short at its error</source>
        <translation>1 path cut short at its error</translation>
    </message>
    <message>
        <source>%1 paths cut short at their errors</source>
        <translation>%1 paths cut short at their errors</translation>
    </message>
    <message>
        <source>1 length that cannot be read taken as not given</source>
        <translation>1 length that cannot be read taken as not given</translation>
    </message>
    <message>
        <source>%1 lengths that cannot be read taken as not given</source>
        <translation>%1 lengths that cannot be read taken as not given</translation>
    </message>
    <message>
        <source>1 transform that cannot be read taken as none</source>
        <translation>1 transform that cannot be read taken as none</translation>
    </message>
    <message>
        <source>%1 transforms that cannot be read taken as none</source>
        <translation>%1 transforms that cannot be read taken as none</translation>
    </message>
</context>
<context>
    <name>TransferIndicator</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>waiting</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>usage: cutcompanion [DOCUMENT.svg]</source>
        <translation>usage: cutcompanion [DOCUMENT.svg]</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>out of memory</translation>
    </message>
</context>
</TS>
