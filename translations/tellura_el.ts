<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>Frames</name>
    <message>
        <source>No folder was given for the frames.</source>
        <extracomment>Why the frames were not written: no folder was chosen or given.</extracomment>
        <translation>Δεν δόθηκε φάκελος για τα καρέ.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder. Choose a new or empty folder for the frames.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Το %1 είναι αρχείο, όχι φάκελος. Επιλέξτε νέο ή άδειο φάκελο για τα καρέ.</translation>
    </message>
    <message>
        <source>The folder %1 already holds files. Choose a new or empty folder, so that no file is overwritten and the frames stay together.</source>
        <extracomment>%1 is a path. Frames are never written over other files.</extracomment>
        <translation>Ο φάκελος %1 περιέχει ήδη αρχεία. Επιλέξτε νέο ή άδειο φάκελο, ώστε να μην αντικατασταθεί κανένα αρχείο και τα καρέ να μείνουν μαζί.</translation>
    </message>
    <message>
        <source>The folder that should hold %1 does not exist.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Ο φάκελος που θα περιείχε το %1 δεν υπάρχει.</translation>
    </message>
    <message>
        <source>t = %1</source>
        <extracomment>The time written in the corner of the scene and of every frame; %1 is the time with two decimals.</extracomment>
        <translation>t = %1</translation>
    </message>
    <message>
        <source>The step between frames is not allowed.</source>
        <extracomment>Why the frames were not written: the time step between two frames is out of range.</extracomment>
        <translation>Το βήμα ανάμεσα στα καρέ δεν επιτρέπεται.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Ο φάκελος %1 δεν μπόρεσε να δημιουργηθεί.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2. No frame was kept.</source>
        <extracomment>%1 is a file name, %2 the reason the system gave.</extracomment>
        <translation>Το %1 δεν μπόρεσε να γραφτεί: %2. Δεν κρατήθηκε κανένα καρέ.</translation>
    </message>
</context>
<context>
    <name>explorer::ExplorerWindow</name>
    <message>
        <source>Choose a new or empty folder for the frames</source>
        <extracomment>Title of the dialog that chooses where the frames go.</extracomment>
        <translation>Επιλέξτε νέο ή άδειο φάκελο για τα καρέ</translation>
    </message>
    <message>
        <source>Explore in time</source>
        <extracomment>Title of the window where the fronts grow in time.</extracomment>
        <translation>Εξερεύνηση στον χρόνο</translation>
    </message>
    <message>
        <source>|◀</source>
        <extracomment>Button: go to time 0.</extracomment>
        <translation>|◀</translation>
    </message>
    <message>
        <source>To the start, t = 0 (Home)</source>
        <translation>Στην αρχή, t = 0 (Home)</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>Στην αρχή</translation>
    </message>
    <message>
        <source>◀ 1</source>
        <extracomment>Button: one time unit back.</extracomment>
        <translation>◀ 1</translation>
    </message>
    <message>
        <source>One time unit back (←)</source>
        <translation>Μία μονάδα χρόνου πίσω (←)</translation>
    </message>
    <message>
        <source>One time unit back</source>
        <translation>Μία μονάδα χρόνου πίσω</translation>
    </message>
    <message>
        <source>1 ▶</source>
        <extracomment>Button: one time unit forward.</extracomment>
        <translation>1 ▶</translation>
    </message>
    <message>
        <source>One time unit forward (→)</source>
        <translation>Μία μονάδα χρόνου μπροστά (→)</translation>
    </message>
    <message>
        <source>One time unit forward</source>
        <translation>Μία μονάδα χρόνου μπροστά</translation>
    </message>
    <message>
        <source>▶|</source>
        <extracomment>Button: go to time 50.</extracomment>
        <translation>▶|</translation>
    </message>
    <message>
        <source>To the end, t = 50 (End)</source>
        <translation>Στο τέλος, t = 50 (End)</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Στο τέλος</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Χρόνος</translation>
    </message>
    <message>
        <source>Time from 0 to 50; ← and → step one unit</source>
        <translation>Χρόνος από 0 έως 50· τα ← και → τον αλλάζουν κατά μία μονάδα</translation>
    </message>
    <message>
        <source>Time shown</source>
        <extracomment>Screen reader name of the time written beside the time slider.</extracomment>
        <translation>Χρόνος που εμφανίζεται</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <extracomment>Label of the playback speed list.</extracomment>
        <translation>&amp;Ρυθμός</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Ρυθμός αναπαραγωγής</translation>
    </message>
    <message>
        <source>Time units per second</source>
        <translation>Μονάδες χρόνου ανά δευτερόλεπτο</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>A playback speed such as 0.25× or 2×; %1 is the factor.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Medium and ray</source>
        <extracomment>Group of the controls for the medium and the launched ray.</extracomment>
        <translation>Μέσο και ακτίνα</translation>
    </message>
    <message>
        <source>&amp;Coefficient for change of speed</source>
        <translation>&amp;Συντελεστής μεταβολής ταχύτητας</translation>
    </message>
    <message>
        <source>Coefficient for change of speed</source>
        <translation>Συντελεστής μεταβολής ταχύτητας</translation>
    </message>
    <message>
        <source>Coefficient for change of speed, as a number</source>
        <translation>Συντελεστής μεταβολής ταχύτητας, ως αριθμός</translation>
    </message>
    <message>
        <source>From -0.10 to 0.30 in steps of 0.01; a change computes the run anew and keeps the time</source>
        <extracomment>Screen reader description of the coefficient&apos;s number box. Keep the numbers.</extracomment>
        <translation>Από -0,10 έως 0,30 με βήμα 0,01· κάθε αλλαγή υπολογίζει την εκτέλεση από την αρχή και κρατά τον χρόνο</translation>
    </message>
    <message>
        <source>From -0.10 to 0.30: the speed is 14.5 minus this times the height</source>
        <translation>Από -0,10 έως 0,30: η ταχύτητα είναι 14,5 μείον αυτός ο συντελεστής επί το ύψος</translation>
    </message>
    <message>
        <source>Launch &amp;angle in degrees</source>
        <translation>&amp;Γωνία εκπομπής σε μοίρες</translation>
    </message>
    <message>
        <source>Launch angle in degrees</source>
        <translation>Γωνία εκπομπής σε μοίρες</translation>
    </message>
    <message>
        <source>From -180 to 180, up is positive; type any decimal number</source>
        <translation>Από -180 έως 180, θετική προς τα πάνω· γράψτε οποιονδήποτε δεκαδικό αριθμό</translation>
    </message>
    <message>
        <source>From -180 to 180 degrees from the horizontal, up is positive</source>
        <translation>Από -180 έως 180 μοίρες από την οριζόντια, θετική προς τα πάνω</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Group of the check boxes that choose what the scene shows.</extracomment>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>&amp;Layered fronts of the run</source>
        <translation>Στρωματικά &amp;μέτωπα της εκτέλεσης</translation>
    </message>
    <message>
        <source>Show the layered fronts of the run</source>
        <translation>Εμφάνιση των στρωματικών μετώπων της εκτέλεσης</translation>
    </message>
    <message>
        <source>The fronts the run computes layer by layer, for every whole time step up to now: the latest strong, the older faint</source>
        <extracomment>Screen reader description of the check box for the layered fronts.</extracomment>
        <translation>Τα μέτωπα κύματος που υπολογίζει η εκτέλεση στρώμα προς στρώμα, για κάθε ακέραιο βήμα χρόνου ως τώρα: το τελευταίο έντονο, τα παλαιότερα αχνά</translation>
    </message>
    <message>
        <source>E&amp;xact front</source>
        <translation>Α&amp;κριβές μέτωπο</translation>
    </message>
    <message>
        <source>Show the exact front</source>
        <translation>Εμφάνιση του ακριβούς μετώπου</translation>
    </message>
    <message>
        <source>The front of the closed-form solution at the time shown, dashed</source>
        <extracomment>Screen reader description of the check box for the exact front.</extracomment>
        <translation>Το μέτωπο κύματος της αναλυτικής λύσης τη στιγμή που εμφανίζεται, με διακεκομμένη γραμμή</translation>
    </message>
    <message>
        <source>&amp;Fan of 73 rays</source>
        <translation>&amp;Δέσμη 73 ακτίνων</translation>
    </message>
    <message>
        <source>Show the fan of 73 rays</source>
        <translation>Εμφάνιση της δέσμης 73 ακτίνων</translation>
    </message>
    <message>
        <source>The run&apos;s 73 straight rays to the latest whole step, and the exact curved rays, dashed, to the time shown</source>
        <extracomment>Screen reader description of the check box for the fan of rays.</extracomment>
        <translation>Οι 73 ευθύγραμμες ακτίνες της εκτέλεσης ως το τελευταίο ακέραιο βήμα και οι ακριβείς καμπύλες ακτίνες, διακεκομμένες, ως τη στιγμή που εμφανίζεται</translation>
    </message>
    <message>
        <source>Launched &amp;ray</source>
        <translation>&amp;Εκπεμπόμενη ακτίνα</translation>
    </message>
    <message>
        <source>Show the launched ray</source>
        <translation>Εμφάνιση της εκπεμπόμενης ακτίνας</translation>
    </message>
    <message>
        <source>The ray launched at the chosen angle, drawn up to the point it has reached, with a marked tip</source>
        <extracomment>Screen reader description of the check box for the launched ray.</extracomment>
        <translation>Η ακτίνα που εκπέμπεται με την επιλεγμένη γωνία, σχεδιασμένη ως το σημείο που έχει φτάσει, με σημειωμένο άκρο</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Καρέ</translation>
    </message>
    <message>
        <source>S&amp;tep between frames</source>
        <translation>&amp;Βήμα ανάμεσα στα καρέ</translation>
    </message>
    <message>
        <source>Time step between frames</source>
        <translation>Βήμα χρόνου ανάμεσα στα καρέ</translation>
    </message>
    <message>
        <source>From 0.1 to 10 time units; one frame is written for every step from t = 0 to 50</source>
        <extracomment>Screen reader description of the box for the step between frames. Keep the numbers.</extracomment>
        <translation>Από 0,1 έως 10 μονάδες χρόνου· γράφεται ένα καρέ για κάθε βήμα από t = 0 έως 50</translation>
    </message>
    <message>
        <source>Sa&amp;ve frames…</source>
        <extracomment>Button that writes the scene as numbered pictures.</extracomment>
        <translation>Απο&amp;θήκευση καρέ…</translation>
    </message>
    <message>
        <source>Save frames</source>
        <translation>Αποθήκευση καρέ</translation>
    </message>
    <message>
        <source>Writes frame-000.png and on, for t = 0 to 50, into a new or empty folder</source>
        <translation>Γράφει τα frame-000.png και τα επόμενα, για t = 0 έως 50, σε νέο ή άδειο φάκελο</translation>
    </message>
    <message>
        <source>?</source>
        <extracomment>Button that lists the keyboard shortcuts.</extracomment>
        <translation>?</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <extracomment>Title of the list of keyboard shortcuts.</extracomment>
        <translation>Συντομεύσεις πληκτρολογίου</translation>
    </message>
    <message>
        <source>Keyboard shortcuts (F1)</source>
        <translation>Συντομεύσεις πληκτρολογίου (F1)</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <extracomment>Label of the choice of the language of every window.</extracomment>
        <translation>Γ&amp;λώσσα</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Screen reader name of the choice of language.</extracomment>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>The language of every window of the program, changed at once</source>
        <extracomment>Tooltip and screen reader description of the choice of language.</extracomment>
        <translation>Η γλώσσα όλων των παραθύρων του προγράμματος· αλλάζει αμέσως</translation>
    </message>
    <message>
        <source>Scene of the wave fronts and the ray</source>
        <extracomment>Screen reader name of the drawing of the fronts and the ray.</extracomment>
        <translation>Σκηνή των μετώπων κύματος και της ακτίνας</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>Ενδείξεις</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Μήνυμα</translation>
    </message>
    <message>
        <source>‖ Pause</source>
        <extracomment>Button while playing: stops time.</extracomment>
        <translation>‖ Παύση</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>▶ Play</source>
        <extracomment>Button while paused: lets time run.</extracomment>
        <translation>▶ Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Αναπαραγωγή ή παύση (Διάστημα)</translation>
    </message>
    <message>
        <source>The angle is empty. Type an angle in degrees, such as -30 or 12.5.</source>
        <extracomment>The launch angle box was left empty.</extracomment>
        <translation>Η γωνία είναι κενή. Γράψτε γωνία σε μοίρες, για παράδειγμα -30 ή 12,5.</translation>
    </message>
    <message>
        <source>“%1” is outside -180 to 180. Type an angle in degrees from -180 to 180. Nothing was changed.</source>
        <extracomment>%1 is the number typed.</extracomment>
        <translation>Το «%1» είναι έξω από το διάστημα -180 έως 180. Γράψτε γωνία σε μοίρες από -180 έως 180. Δεν άλλαξε τίποτα.</translation>
    </message>
    <message>
        <source>“%1” is not an angle. Type an angle in degrees as a number, such as -30 or 12.5. Nothing was changed.</source>
        <extracomment>%1 is what was typed instead of a number.</extracomment>
        <translation>Το «%1» δεν είναι γωνία. Γράψτε τη γωνία σε μοίρες ως αριθμό, για παράδειγμα -30 ή 12,5. Δεν άλλαξε τίποτα.</translation>
    </message>
    <message>
        <source>Time t = %1</source>
        <extracomment>Readout: the current time.</extracomment>
        <translation>Χρόνος t = %1</translation>
    </message>
    <message>
        <source>Ray tip at x = %1, y = %2</source>
        <extracomment>Readout: where the tip of the launched ray is.</extracomment>
        <translation>Άκρο της ακτίνας στο x = %1, y = %2</translation>
    </message>
    <message>
        <source>Depth %1</source>
        <extracomment>Readout: how deep under the ground the tip is.</extracomment>
        <translation>Βάθος %1</translation>
    </message>
    <message>
        <source>Speed there %1</source>
        <extracomment>Readout: the wave speed at the tip.</extracomment>
        <translation>Ταχύτητα εκεί %1</translation>
    </message>
    <message>
        <source>Angle to the vertical %1° (from straight down)</source>
        <extracomment>Readout: angle of travel measured from straight down; 90° is level.</extracomment>
        <translation>Γωνία με την κατακόρυφο %1° (από την κατεύθυνση προς τα κάτω)</translation>
    </message>
    <message>
        <source>p = sin(angle) / speed = %1</source>
        <extracomment>Readout: the ray parameter, the same all along the ray.</extracomment>
        <translation>p = ημ(γωνία) / ταχύτητα = %1</translation>
    </message>
    <message>
        <source>Reached the ground at x = %1 at t = %2</source>
        <extracomment>Readout once the ray has reached the ground.</extracomment>
        <translation>Έφτασε στο έδαφος στο x = %1 τη στιγμή t = %2</translation>
    </message>
    <message>
        <source>Not at the ground yet</source>
        <translation>Δεν έχει φτάσει ακόμη στο έδαφος</translation>
    </message>
    <message>
        <source>Never reaches the ground</source>
        <translation>Δεν φτάνει ποτέ στο έδαφος</translation>
    </message>
    <message>
        <source>Wave fronts from a source under the ground at t = %1 of 50, speed coefficient %2, ray launched at %3°.</source>
        <extracomment>Spoken description of the scene, its first sentence. %1 is the time, %2 the speed coefficient, %3 the launch angle in degrees.</extracomment>
        <translation>Μέτωπα κύματος από πηγή κάτω από το έδαφος τη στιγμή t = %1 από τα 50, συντελεστής ταχύτητας %2, ακτίνα που φεύγει με γωνία %3°.</translation>
    </message>
    <message>
        <source>No layered front yet.</source>
        <extracomment>Spoken description of the scene before the first whole time step.</extracomment>
        <translation>Δεν υπάρχει ακόμη στρωματικό μέτωπο.</translation>
    </message>
    <message>
        <source>The layered fronts of the run up to step %1, the latest one strong.</source>
        <extracomment>Spoken description of the scene. %1 is a whole time step.</extracomment>
        <translation>Τα στρωματικά μέτωπα της εκτέλεσης ως το βήμα %1, το τελευταίο έντονο.</translation>
    </message>
    <message>
        <source>The exact front at t = %1, dashed.</source>
        <extracomment>Spoken description of the scene. %1 is the time.</extracomment>
        <translation>Το ακριβές μέτωπο τη στιγμή t = %1, με διακεκομμένη γραμμή.</translation>
    </message>
    <message>
        <source>The fan of 73 rays: the run&apos;s straight rays to step %1 and the exact rays, dashed, to t = %2.</source>
        <extracomment>Spoken description of the scene. %1 is a whole time step, %2 the time.</extracomment>
        <translation>Η δέσμη 73 ακτίνων: οι ευθύγραμμες ακτίνες της εκτέλεσης ως το βήμα %1 και οι ακριβείς ακτίνες, διακεκομμένες, ως τη στιγμή t = %2.</translation>
    </message>
    <message>
        <source>The launched ray reached the ground at x = %1 at t = %2.</source>
        <extracomment>Spoken description of the scene. %1 is where the ray met the ground, %2 when.</extracomment>
        <translation>Η εκπεμπόμενη ακτίνα έφτασε στο έδαφος στο x = %1 τη στιγμή t = %2.</translation>
    </message>
    <message>
        <source>The launched ray&apos;s tip is at x = %1, depth %2.</source>
        <extracomment>Spoken description of the scene. %1 and %2 say where the tip of the ray is.</extracomment>
        <translation>Το άκρο της εκπεμπόμενης ακτίνας είναι στο x = %1, σε βάθος %2.</translation>
    </message>
    <message>
        <source>Only the ground, the sky and the source are shown.</source>
        <extracomment>Spoken description of the scene when every check box is off.</extracomment>
        <translation>Εμφανίζονται μόνο το έδαφος, ο ουρανός και η πηγή.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <source>Play or pause (on a button or check box, Space presses it)</source>
        <translation>Αναπαραγωγή ή παύση (σε κουμπί ή πλαίσιο επιλογής, το Διάστημα το πατά)</translation>
    </message>
    <message>
        <source>→ / ←</source>
        <translation>→ / ←</translation>
    </message>
    <message>
        <source>One time unit forward / back, landing on a whole unit (time slider or scene)</source>
        <translation>Μία μονάδα χρόνου μπροστά / πίσω, πάντα σε ακέραιη μονάδα (ρυθμιστικό χρόνου ή σκηνή)</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Home / End</translation>
    </message>
    <message>
        <source>To t = 0 / to t = 50</source>
        <translation>Στο t = 0 / στο t = 50</translation>
    </message>
    <message>
        <source>+ / −</source>
        <translation>+ / −</translation>
    </message>
    <message>
        <source>Zoom in / out (scene); the mouse wheel zooms where it points</source>
        <translation>Μεγέθυνση / σμίκρυνση (σκηνή)· ο τροχός του ποντικιού μεγεθύνει εκεί που δείχνει</translation>
    </message>
    <message>
        <source>↑ / ↓, Shift+← / →</source>
        <translation>↑ / ↓, Shift+← / →</translation>
    </message>
    <message>
        <source>Move the view (scene); dragging with the mouse does too</source>
        <translation>Μετακίνηση της όψης (σκηνή)· το ίδιο κάνει και το σύρσιμο με το ποντίκι</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Fit the view to everything drawn (scene)</source>
        <translation>Προσαρμογή της όψης ώστε να φαίνονται όλα όσα σχεδιάστηκαν (σκηνή)</translation>
    </message>
    <message>
        <source>Tab / Shift+Tab</source>
        <translation>Tab / Shift+Tab</translation>
    </message>
    <message>
        <source>Next / previous control</source>
        <translation>Επόμενο / προηγούμενο στοιχείο ελέγχου</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + υπογραμμισμένο γράμμα</translation>
    </message>
    <message>
        <source>Go to that control</source>
        <translation>Μετάβαση σε εκείνο το στοιχείο ελέγχου</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Αυτή η λίστα</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close this list</source>
        <translation>Κλείσιμο αυτής της λίστας</translation>
    </message>
    <message numerus="yes">
        <source>Writing %n frame(s)…</source>
        <extracomment>Progress of writing the frames.</extracomment>
        <translation>
            <numerusform>Γράφεται %n καρέ…</numerusform>
            <numerusform>Γράφονται %n καρέ…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Writing frames</source>
        <translation>Εγγραφή καρέ</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) written to %1.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>
            <numerusform>Γράφτηκε %n καρέ στο %1.</numerusform>
            <numerusform>Γράφτηκαν %n καρέ στο %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving the frames was cancelled; none was kept.</source>
        <translation>Η αποθήκευση των καρέ ακυρώθηκε· δεν κρατήθηκε κανένα.</translation>
    </message>
    <message>
        <source>The frames were not saved. %1</source>
        <translation>Τα καρέ δεν αποθηκεύτηκαν. %1</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <extracomment>The key that closes the window; keep the key&apos;s name as on the keyboard.</extracomment>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Κλείσιμο αυτού του παραθύρου</translation>
    </message>
</context>
<context>
    <name>screens::Eisagogi</name>
    <message>
        <source>In this Software are presented the Wave fronts and the rays (raypaths in Seismology) for a wave source which is located in a medium where the speed of wave changes gradually.One way is to think the region as subdivided to many thin layers (of thicknes dy). In each layer the speed is constant. In depth y+dy the speed will be c+dc, where c is the speed at depthe y. A question: If a ray starts horizontally will it continue horizontally? </source>
        <extracomment>The paragraph at the top of the first window, in a fixed box. The English is the author&apos;s own, slips included (&quot;thicknes&quot;, &quot;depthe&quot;, no space after &quot;gradually.&quot;); translate the meaning in correct language. dy, y+dy, c and c+dc are the symbols of the picture and stay as they are.</extracomment>
        <translation>Σε αυτό το λογισμικό παρουσιάζονται τα μέτωπα κύματος και οι ακτίνες (οι διαδρομές των ακτίνων στη Σεισμολογία) για μια πηγή κυμάτων που βρίσκεται σε μέσο όπου η ταχύτητα του κύματος μεταβάλλεται βαθμιαία. Ένας τρόπος είναι να φανταστούμε την περιοχή χωρισμένη σε πολλά λεπτά στρώματα (πάχους dy). Σε κάθε στρώμα η ταχύτητα είναι σταθερή. Σε βάθος y+dy η ταχύτητα θα είναι c+dc, όπου c είναι η ταχύτητα σε βάθος y. Ένα ερώτημα: Αν μια ακτίνα ξεκινήσει οριζόντια, θα συνεχίσει οριζόντια; </translation>
    </message>
    <message>
        <source>By the Tellura developers. Write to us on the project&apos;s issue tracker.</source>
        <extracomment>A small line in the first window saying who made the program and how to reach them.</extracomment>
        <translation>Από τους δημιουργούς του Tellura. Γράψτε μας στο σύστημα αναφορών του έργου.</translation>
    </message>
    <message>
        <source>waves due to a source located deep under the ground</source>
        <extracomment>Title of the first window.</extracomment>
        <translation>κύματα από πηγή που βρίσκεται βαθιά κάτω από το έδαφος</translation>
    </message>
    <message>
        <source>To see the answer  press the button</source>
        <extracomment>The first window&apos;s only button; it opens the simulation. The two spaces are the author&apos;s.</extracomment>
        <translation>Για να δείτε την απάντηση πατήστε το κουμπί</translation>
    </message>
    <message>
        <source>Initial direction </source>
        <extracomment>Written above the red arrow of the sketch: the direction in which the ray leaves the source.</extracomment>
        <translation>Αρχική διεύθυνση </translation>
    </message>
    <message>
        <source>Weve Source</source>
        <extracomment>Written beside the black dot of the sketch that stands for the source of the waves (&quot;Weve&quot; is the author&apos;s slip for &quot;Wave&quot;).</extracomment>
        <translation>Πηγή κυμάτων</translation>
    </message>
    <message>
        <source>Opens the simulation window: wave fronts and a ray from a source deep under the ground.</source>
        <extracomment>What a screen reader says about the first window&apos;s button.</extracomment>
        <translation>Ανοίγει το παράθυρο της προσομοίωσης: μέτωπα κύματος και μια ακτίνα από πηγή βαθιά κάτω από το έδαφος.</translation>
    </message>
    <message>
        <source>What the program shows.</source>
        <extracomment>What a screen reader says about the explanation paragraph.</extracomment>
        <translation>Τι δείχνει το πρόγραμμα.</translation>
    </message>
    <message>
        <source>Who made the program.</source>
        <extracomment>What a screen reader says about the credit line.</extracomment>
        <translation>Ποιοι έφτιαξαν το πρόγραμμα.</translation>
    </message>
    <message>
        <source>Label of the arrow in the sketch.</source>
        <extracomment>What a screen reader says about the label &quot;Initial direction&quot;.</extracomment>
        <translation>Επιγραφή του βέλους στο σχήμα.</translation>
    </message>
    <message>
        <source>Label of the source in the sketch.</source>
        <extracomment>What a screen reader says about the label &quot;Wave Source&quot;.</extracomment>
        <translation>Επιγραφή της πηγής στο σχήμα.</translation>
    </message>
    <message>
        <source>Wave source</source>
        <extracomment>Screen reader name of the black dot in the sketch.</extracomment>
        <translation>Πηγή κυμάτων</translation>
    </message>
    <message>
        <source>Arrow of the initial direction</source>
        <extracomment>Screen reader name of the red arrow&apos;s shaft in the sketch.</extracomment>
        <translation>Βέλος της αρχικής διεύθυνσης</translation>
    </message>
    <message>
        <source>A red arrow from the source to the right: the ray starts horizontally.</source>
        <extracomment>Screen reader description of the red arrow in the sketch.</extracomment>
        <translation>Ένα κόκκινο βέλος από την πηγή προς τα δεξιά: η ακτίνα ξεκινά οριζόντια.</translation>
    </message>
    <message>
        <source>Layer boundary %1</source>
        <extracomment>Screen reader name of one of the thin horizontal lines of the sketch; %1 counts from the bottom.</extracomment>
        <translation>Όριο στρώματος %1</translation>
    </message>
    <message>
        <source>The ground as many thin layers, each with its own constant speed.</source>
        <extracomment>Screen reader description of the thin horizontal lines of the sketch.</extracomment>
        <translation>Το έδαφος ως πολλά λεπτά στρώματα, το καθένα με τη δική του σταθερή ταχύτητα.</translation>
    </message>
    <message>
        <source>Ground surface</source>
        <extracomment>Screen reader name of the thick top line of the sketch.</extracomment>
        <translation>Επιφάνεια του εδάφους</translation>
    </message>
    <message>
        <source>The thick line at the top of the layers.</source>
        <extracomment>Screen reader description of the thick top line of the sketch.</extracomment>
        <translation>Η παχιά γραμμή πάνω από τα στρώματα.</translation>
    </message>
    <message>
        <source>A black dot below the ground surface, among the layers.</source>
        <extracomment>Screen reader description of the black dot in the sketch.</extracomment>
        <translation>Μια μαύρη κουκκίδα κάτω από την επιφάνεια του εδάφους, ανάμεσα στα στρώματα.</translation>
    </message>
</context>
<context>
    <name>screens::FocusRing</name>
    <message>
        <source>Keyboard focus</source>
        <extracomment>Screen reader name of the ring drawn around the control that has the keyboard focus.</extracomment>
        <translation>Εστίαση πληκτρολογίου</translation>
    </message>
    <message>
        <source>Marks the control that the keyboard works on.</source>
        <extracomment>Screen reader description of the focus ring.</extracomment>
        <translation>Σημειώνει το στοιχείο ελέγχου στο οποίο ενεργεί το πληκτρολόγιο.</translation>
    </message>
</context>
<context>
    <name>screens::Program</name>
    <message>
        <source>Give Inclination Angle</source>
        <extracomment>The question of the dialog that asks for the launch angle of a new ray, in degrees. Its answer field starts with -30.</extracomment>
        <translation>Δώστε τη γωνία κλίσης</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <extracomment>Title of the dialog that saves the picture (Ctrl+S in the simulation window).</extracomment>
        <translation>Αποθήκευση της εικόνας</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <extracomment>The file type choice of the Save dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>Εικόνες (*.png *.svg)</translation>
    </message>
    <message>
        <source>The answer is empty. Type an angle in degrees, such as -30 or %1.</source>
        <extracomment>Refusal of an empty answer to the angle dialog. %1 is an example angle with a fraction, 12.5 written with the decimal separator of the language.</extracomment>
        <translation>Η απάντηση είναι κενή. Γράψτε μια γωνία σε μοίρες, για παράδειγμα -30 ή %1.</translation>
    </message>
    <message>
        <source>“%1” is not an angle. Type an angle in degrees as a number, such as -30 or %2. Nothing was drawn.</source>
        <extracomment>Refusal of an answer to the angle dialog that is not a number. %1 is what was typed (shortened when long), %2 an example angle with a fraction, 12.5 written with the decimal separator of the language.</extracomment>
        <translation>Το «%1» δεν είναι γωνία. Γράψτε τη γωνία σε μοίρες ως αριθμό, για παράδειγμα -30 ή %2. Δεν σχεδιάστηκε τίποτα.</translation>
    </message>
    <message>
        <source>The picture was not saved to %1: %2.</source>
        <extracomment>Shown when saving the picture failed. %1 is the file&apos;s path, %2 the reason as the system gives it.</extracomment>
        <translation>Η εικόνα δεν αποθηκεύτηκε στο %1: %2.</translation>
    </message>
    <message>
        <source>Angle= </source>
        <extracomment>The words before the launch angle in the top-left corner of the picture, followed at once by the angle as a whole number of degrees. Keep the final space.</extracomment>
        <translation>Γωνία= </translation>
    </message>
</context>
<context>
    <name>screens::Seismoi</name>
    <message>
        <source>ScaleΧ </source>
        <extracomment>Prefix of the scale label when the simulation window opens, followed by the scale as a whole number. It is the word Scale and the Greek capital letter chi, with no space between them, then a space. After the first change of scale the label takes the other prefix, &quot;κλίμακα Χ &quot;, until the window is opened anew: keep the two different.</extracomment>
        <translation>Κλίμακα Χ </translation>
    </message>
    <message>
        <source>κλίμακα Χ </source>
        <extracomment>Prefix of the scale label after the first change of scale, followed by the scale as a whole number: the Greek word for scale, a space, the Greek capital letter chi and a space. It differs from the prefix the window opens with, &quot;ScaleΧ &quot;.</extracomment>
        <translation>κλίμακα Χ </translation>
    </message>
    <message>
        <source>coefficient for change of speed=</source>
        <extracomment>The label that shows the speed coefficient, followed at once by the number with two decimals, such as 0.25. It sits in a narrow box beside the picture.</extracomment>
        <translation>συντελεστής μεταβολής ταχύτητας=</translation>
    </message>
    <message>
        <source>refraction in a gradually changing index of refraction</source>
        <extracomment>Title of the simulation window.</extracomment>
        <translation>διάθλαση σε δείκτη διάθλασης που μεταβάλλεται βαθμιαία</translation>
    </message>
    <message>
        <source>END</source>
        <extracomment>The button that ends the program at once. Capitals, as on the other button.</extracomment>
        <translation>ΤΕΛΟΣ</translation>
    </message>
    <message>
        <source>GIVE A NEW VALUE FOR ANGLE</source>
        <extracomment>The button that asks for a new launch angle of the ray and draws it. Capitals, as on the END button.</extracomment>
        <translation>ΔΩΣΤΕ ΝΕΑ ΤΙΜΗ ΓΙΑ ΤΗ ΓΩΝΙΑ</translation>
    </message>
    <message>
        <source>exact wave fronts</source>
        <extracomment>A tick box under the coefficient scroll bar: draws the exact (closed-form) wave fronts over the picture.</extracomment>
        <translation>ακριβή μέτωπα κύματος</translation>
    </message>
    <message>
        <source>Ends the program at once.</source>
        <extracomment>Screen reader description of the END button.</extracomment>
        <translation>Τερματίζει αμέσως το πρόγραμμα.</translation>
    </message>
    <message>
        <source>Asks for an angle in degrees and draws a ray from the source at that angle over the picture.</source>
        <extracomment>Screen reader description of the angle button.</extracomment>
        <translation>Ζητά μια γωνία σε μοίρες και σχεδιάζει πάνω στην εικόνα μια ακτίνα από την πηγή με αυτή τη γωνία.</translation>
    </message>
    <message>
        <source>Coefficient for change of speed</source>
        <extracomment>Screen reader name of the vertical scroll bar that sets the speed coefficient.</extracomment>
        <translation>Συντελεστής μεταβολής ταχύτητας</translation>
    </message>
    <message>
        <source>From -0.10 at the top to 0.30 at the bottom, in steps of 0.01. Every change computes the wave fronts anew.</source>
        <extracomment>Screen reader description of the coefficient scroll bar. Keep the numbers.</extracomment>
        <translation>Από -0,10 στην κορυφή έως 0,30 στο κάτω άκρο, με βήμα 0,01. Κάθε αλλαγή υπολογίζει ξανά τα μέτωπα κύματος.</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>Screen reader name of the horizontal scroll bar that sets the scale of the picture.</extracomment>
        <translation>Κλίμακα</translation>
    </message>
    <message>
        <source>The coefficient by which the speed of the waves changes with depth.</source>
        <extracomment>Screen reader description of the coefficient label.</extracomment>
        <translation>Ο συντελεστής με τον οποίο μεταβάλλεται η ταχύτητα των κυμάτων με το βάθος.</translation>
    </message>
    <message>
        <source>The scale of the picture.</source>
        <extracomment>Screen reader description of the scale label.</extracomment>
        <translation>Η κλίμακα της εικόνας.</translation>
    </message>
    <message>
        <source>Draws the exact wave fronts of the smooth speed law over the picture in magenta and shows the exact ray below.</source>
        <extracomment>Screen reader description of the exact fronts tick box.</extracomment>
        <translation>Σχεδιάζει με ματζέντα πάνω στην εικόνα τα ακριβή μέτωπα κύματος για ομαλή μεταβολή της ταχύτητας και δείχνει από κάτω την ακριβή ακτίνα.</translation>
    </message>
    <message>
        <source>Exact ray</source>
        <extracomment>Screen reader name of the text under the tick box that gives the exact ray&apos;s numbers.</extracomment>
        <translation>Ακριβής ακτίνα</translation>
    </message>
    <message>
        <source>Picture of the wave fronts and the ray</source>
        <extracomment>Screen reader name of the drawing area.</extracomment>
        <translation>Εικόνα των μετώπων κύματος και της ακτίνας</translation>
    </message>
    <message>
        <source>Wave fronts from a source under the ground, speed coefficient %1, scale %2.</source>
        <extracomment>What a screen reader says the picture shows, first sentence. %1 is the speed coefficient with two decimals, %2 the scale (the scroll bar&apos;s position divided by 20) with two decimals.</extracomment>
        <translation>Μέτωπα κύματος από πηγή κάτω από το έδαφος, συντελεστής ταχύτητας %1, κλίμακα %2.</translation>
    </message>
    <message>
        <source>The last ray leaves the source at %1° and meets the ground at x = %2 after a time of %3, at %4° to the ground.</source>
        <extracomment>What a screen reader says about the last ray. %1 is its launch angle in degrees, %2 where it meets the ground (x), %3 when (the travel time) and %4 the angle it makes with the ground there.</extracomment>
        <translation>Η τελευταία ακτίνα φεύγει από την πηγή με γωνία %1° και συναντά το έδαφος στο x = %2 μετά από χρόνο %3, με γωνία %4° ως προς το έδαφος.</translation>
    </message>
    <message>
        <source>The last ray leaves the source at %1° and does not reach the ground.</source>
        <extracomment>What a screen reader says about the last ray when it never reaches the ground. %1 is its launch angle in degrees.</extracomment>
        <translation>Η τελευταία ακτίνα φεύγει από την πηγή με γωνία %1° και δεν φτάνει στο έδαφος.</translation>
    </message>
    <message>
        <source>Exact ray at %1°</source>
        <extracomment>First line of the exact ray&apos;s numbers under the tick box: the launch angle in degrees.</extracomment>
        <translation>Ακριβής ακτίνα στις %1°</translation>
    </message>
    <message>
        <source>p = cos a / c0 = %1</source>
        <extracomment>Second line: the ray parameter p with its formula; a is the launch angle, c0 the speed at the source.</extracomment>
        <translation>p = cos a / c0 = %1</translation>
    </message>
    <message>
        <source>a straight line</source>
        <extracomment>The exact ray in a uniform medium.</extracomment>
        <translation>ευθεία γραμμή</translation>
    </message>
    <message>
        <source>a vertical line</source>
        <extracomment>The exact ray launched straight up or down.</extracomment>
        <translation>κατακόρυφη γραμμή</translation>
    </message>
    <message>
        <source>circle: centre (%1, %2)
radius %3</source>
        <extracomment>The circle that the exact ray follows: %1 and %2 are the x and y of its centre, %3 its radius (two lines). Where the decimal separator is a comma, keep the two coordinates clearly apart.</extracomment>
        <translation>κύκλος: κέντρο x = %1, y = %2
ακτίνα κύκλου %3</translation>
    </message>
    <message>
        <source>meets the ground at x = %1
at %2° to it, after t = %3</source>
        <extracomment>Where the exact ray meets the ground (x), at what angle to it and after what travel time t (two lines).</extracomment>
        <translation>συναντά το έδαφος στο x = %1
υπό γωνία %2°, μετά από t = %3</translation>
    </message>
    <message>
        <source>does not reach the ground</source>
        <extracomment>The exact ray never comes back up to the ground.</extracomment>
        <translation>δεν φτάνει στο έδαφος</translation>
    </message>
    <message>
        <source>From 1 at the left to 100 at the right, 20 at the start: the picture spans ten times that many units across. Every change redraws the picture.</source>
        <extracomment>Screen reader description of the scale scroll bar. Keep the numbers.</extracomment>
        <translation>Από 1 στα αριστερά έως 100 στα δεξιά, 20 στην αρχή: το πλάτος της εικόνας είναι δεκαπλάσιο σε μονάδες. Κάθε αλλαγή ξανασχεδιάζει την εικόνα.</translation>
    </message>
    <message>
        <source>Shown when the exact wave fronts are on.</source>
        <extracomment>Screen reader description of the exact ray&apos;s numbers while the exact wave fronts are off.</extracomment>
        <translation>Εμφανίζεται όταν είναι ενεργά τα ακριβή μέτωπα κύματος.</translation>
    </message>
    <message>
        <source>EXPLORE IN TIME</source>
        <extracomment>The button that opens the window where the fronts grow in time. Capitals, as on the other buttons.</extracomment>
        <translation>ΕΞΕΡΕΥΝΗΣΗ ΣΤΟΝ ΧΡΟΝΟ</translation>
    </message>
    <message>
        <source>Explore in time</source>
        <extracomment>Screen reader name of the explore button.</extracomment>
        <translation>Εξερεύνηση στον χρόνο</translation>
    </message>
    <message>
        <source>Opens a window where the fronts grow in time (Ctrl+E)</source>
        <extracomment>Tooltip and screen reader description of the explore button.</extracomment>
        <translation>Ανοίγει παράθυρο όπου τα μέτωπα κύματος μεγαλώνουν με τον χρόνο (Ctrl+E)</translation>
    </message>
</context>
<context>
    <name>surface::Files</name>
    <message>
        <source>no space left on device</source>
        <extracomment>Why a file was not written; it follows &quot;… could not be written: &quot; or &quot;… was not saved to &lt;path&gt;: &quot;.</extracomment>
        <translation>δεν έμεινε χώρος στη συσκευή</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <extracomment>Why a file was not written: the user&apos;s share of the disk is full.</extracomment>
        <translation>έχει εξαντληθεί το όριο χώρου σας στον δίσκο</translation>
    </message>
    <message>
        <source>the file would be larger than allowed</source>
        <extracomment>Why a file was not written: the system limits the size of a file.</extracomment>
        <translation>το αρχείο θα ήταν μεγαλύτερο από όσο επιτρέπεται</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <extracomment>Why a file was not written. %1 is the folder&apos;s path in quotes.</extracomment>
        <translation>δεν επιτρέπεται η εγγραφή στον φάκελο %1</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <extracomment>Why a file was not written. %1 is the folder&apos;s path in quotes.</extracomment>
        <translation>ο φάκελος %1 δεν υπάρχει</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <extracomment>Why a file was not written: a part of its path is a file. %1 is that path in quotes.</extracomment>
        <translation>το %1 δεν είναι φάκελος</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <extracomment>Why a file was not written.</extracomment>
        <translation>το όνομα του αρχείου είναι πολύ μακρύ</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <extracomment>Why a file was not written: the disk failed.</extracomment>
        <translation>ο δίσκος ανέφερε σφάλμα εισόδου/εξόδου</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <extracomment>Why a file was not written.</extracomment>
        <translation>δεν υπάρχει αρκετή μνήμη</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <extracomment>Why a file was not written: the chosen name is a folder.</extracomment>
        <translation>είναι φάκελος, όχι αρχείο</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <extracomment>Why a file was not written: the chosen name is a device such as a disk.</extracomment>
        <translation>είναι συσκευή, όχι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <extracomment>Why a file was not written: the chosen name is a named pipe (FIFO).</extracomment>
        <translation>είναι επώνυμη σωλήνωση, όχι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <extracomment>Why a file was not written: the chosen name is a socket.</extracomment>
        <translation>είναι υποδοχή (socket), όχι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file was not written: the chosen name is something other than an ordinary file.</extracomment>
        <translation>δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <extracomment>Why a file was not written.</extracomment>
        <translation>το όνομα του αρχείου είναι κενό</translation>
    </message>
    <message>
        <source>it is a link to something that does not exist</source>
        <extracomment>Why a file was not written: the chosen name is a symbolic link whose target is missing.</extracomment>
        <translation>είναι σύνδεσμος προς κάτι που δεν υπάρχει</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <extracomment>Why a picture was not written: it has no pixels.</extracomment>
        <translation>η εικόνα είναι κενή</translation>
    </message>
    <message>
        <source>the picture could not be encoded: %1</source>
        <extracomment>Why a picture was not written. %1 is the PNG library&apos;s own reason, in English.</extracomment>
        <translation>η εικόνα δεν μπόρεσε να κωδικοποιηθεί: %1</translation>
    </message>
</context>
<context>
    <name>surface::Picture</name>
    <message>
        <source>the file name must end in .png or .svg</source>
        <extracomment>Why a picture was not saved; it follows &quot;The picture was not saved to &lt;path&gt;: &quot;.</extracomment>
        <translation>το όνομα του αρχείου πρέπει να τελειώνει σε .png ή .svg</translation>
    </message>
</context>
</TS>
