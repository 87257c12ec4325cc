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
        <source>k = %1</source>
        <extracomment>A caption&apos;s piece: %1 is the speed&apos;s change with depth, the coefficient / 100, such as 0.25.</extracomment>
        <translation>k = %1</translation>
    </message>
    <message>
        <source>angle %1</source>
        <extracomment>A caption&apos;s piece: %1 is the launch angle with its degree sign, from the horizontal, positive upwards.</extracomment>
        <translation>γωνία %1</translation>
    </message>
    <message>
        <source>layers %1 thick</source>
        <extracomment>A caption&apos;s piece: %1 is the thickness of the run&apos;s layers.</extracomment>
        <translation>στρώματα πάχους %1</translation>
    </message>
    <message>
        <source>layered run</source>
        <extracomment>A caption&apos;s piece, one of the models on show, joined by &quot; + &quot;: the run through its layers.
----------
A caption&apos;s piece, the model drawn: the run through its layers.</extracomment>
        <translation>στρωματική εκτέλεση</translation>
    </message>
    <message>
        <source>exact solution</source>
        <extracomment>A caption&apos;s piece, one of the models on show, joined by &quot; + &quot;: the closed-form solution.</extracomment>
        <translation>αναλυτική λύση</translation>
    </message>
    <message>
        <source>refracted layers</source>
        <extracomment>A caption&apos;s piece, one of the models on show, joined by &quot; + &quot;: the layers whose rays refract.</extracomment>
        <translation>διαθλώμενα στρώματα</translation>
    </message>
    <message>
        <source>angles %1</source>
        <extracomment>A caption&apos;s piece: %1 is the launch angles with their degree signs, in the order launched, joined by &quot; / &quot;.</extracomment>
        <translation>γωνίες %1</translation>
    </message>
    <message>
        <source>scale %1</source>
        <extracomment>A caption&apos;s piece: %1 is the drawing scale&apos;s value (1 to 100).</extracomment>
        <translation>κλίμακα %1</translation>
    </message>
    <message>
        <source>layered run + exact solution</source>
        <extracomment>A caption&apos;s piece: the models drawn, the run through its layers and the closed-form solution.</extracomment>
        <translation>στρωματική εκτέλεση + αναλυτική λύση</translation>
    </message>
    <message>
        <source>ground %1</source>
        <extracomment>A caption&apos;s piece: %1 is the ground as the command line writes it, such as 5:30/8.</extracomment>
        <translation>έδαφος %1</translation>
    </message>
    <message>
        <source>source at x = %1, depth %2</source>
        <extracomment>A caption&apos;s piece: %1 is the source&apos;s place along the surface, %2 its depth.</extracomment>
        <translation>πηγή στο x = %1, βάθος %2</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>Scene legend: the red dot where the waves start.</extracomment>
        <translation>Πηγή</translation>
    </message>
    <message>
        <source>Layered fronts, earlier steps</source>
        <extracomment>Scene legend: the faint fronts of the run at the earlier whole time steps.</extracomment>
        <translation>Στρωματικά μέτωπα, προηγούμενα βήματα</translation>
    </message>
    <message>
        <source>Layered front at t</source>
        <extracomment>Scene legend: the strong front of the run at the time shown, with a dot on each ray; between two whole steps each dot is moved along its ray in proportion to time.</extracomment>
        <translation>Στρωματικό μέτωπο τη στιγμή t</translation>
    </message>
    <message>
        <source>Exact front at t</source>
        <extracomment>Scene legend: the dashed front of the closed-form solution at the time shown.</extracomment>
        <translation>Ακριβές μέτωπο τη στιγμή t</translation>
    </message>
    <message>
        <source>Refracted layers&apos; front at t</source>
        <extracomment>Scene legend: the dotted front of the layers whose rays refract.</extracomment>
        <translation>Μέτωπο διαθλώμενων στρωμάτων τη στιγμή t</translation>
    </message>
    <message>
        <source>The run&apos;s straight rays</source>
        <extracomment>Scene legend: the fan&apos;s straight rays as the run draws them.</extracomment>
        <translation>Οι ευθείες ακτίνες της εκτέλεσης</translation>
    </message>
    <message>
        <source>Exact rays</source>
        <extracomment>Scene legend: the fan&apos;s curved rays of the closed-form solution, dashed.</extracomment>
        <translation>Ακριβείς ακτίνες</translation>
    </message>
    <message>
        <source>Launched ray and its tip</source>
        <extracomment>Scene legend: the launched ray up to the time shown, and its tip.</extracomment>
        <translation>Εκπεμπόμενη ακτίνα και η άκρη της</translation>
    </message>
    <message>
        <source>The ray&apos;s whole path</source>
        <extracomment>Scene legend: the launched ray&apos;s whole path, drawn faintly while the probe is on.</extracomment>
        <translation>Όλη η διαδρομή της ακτίνας</translation>
    </message>
    <message>
        <source>Where the ray runs level</source>
        <extracomment>Scene legend: the dashed line at the depth where the launched ray runs level.</extracomment>
        <translation>Όπου η ακτίνα γίνεται οριζόντια</translation>
    </message>
    <message>
        <source>Probe and the front through it</source>
        <extracomment>Scene legend: the probe on the ray and the short line of the exact front through it.</extracomment>
        <translation>Ανιχνευτής και το μέτωπο που περνά από αυτόν</translation>
    </message>
</context>
<context>
    <name>explorer::Angles</name>
    <message>
        <source>%1° from the vertical, level</source>
        <extracomment>A ray&apos;s direction: %1 is 90 degrees; the ray runs level.</extracomment>
        <translation>%1° από την κατακόρυφο, οριζόντια</translation>
    </message>
    <message>
        <source>%1° from the vertical, going down</source>
        <extracomment>A ray&apos;s direction: %1 is the acute angle in degrees to the vertical.</extracomment>
        <translation>%1° από την κατακόρυφο, προς τα κάτω</translation>
    </message>
    <message>
        <source>%1° from the vertical, going up</source>
        <extracomment>A ray&apos;s direction: %1 is the acute angle in degrees to the vertical.</extracomment>
        <translation>%1° από την κατακόρυφο, προς τα πάνω</translation>
    </message>
    <message>
        <source>Time along the ray: t = (1/|k|)·|ln(tan(θ/2) / tan(θ0/2))|, with k the coefficient and θ0, θ the ray&apos;s direction at the source and at the point. Here θ is measured from straight down, 0° to 180°: 0° down, 90° level, 180° up, so “30° from the vertical, going up” is θ = 150°. With k = 0 the ray is straight and t = distance / 14.5.</source>
        <extracomment>Tooltip of the readouts that give a time along the launched ray. Keep the formula as it is; θ is theta.</extracomment>
        <translation>Χρόνος κατά μήκος της ακτίνας: t = (1/|k|)·|ln(εφ(θ/2) / εφ(θ0/2))|, με k τον συντελεστή και θ0, θ την κατεύθυνση της ακτίνας στην πηγή και στο σημείο. Εδώ η θ μετριέται από την κατεύθυνση κατακόρυφα προς τα κάτω, από 0° έως 180°: 0° προς τα κάτω, 90° οριζόντια, 180° προς τα πάνω, άρα «30° από την κατακόρυφο, προς τα πάνω» σημαίνει θ = 150°. Με k = 0 η ακτίνα είναι ευθεία και t = απόσταση / 14,5.</translation>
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
        <source>Medium and ray</source>
        <extracomment>Group of the controls for the medium and the launched ray.
----------
Title of the dock with the medium, the launch angle, what is shown and the readout.</extracomment>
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
        <source>?</source>
        <extracomment>Button that lists the keyboard shortcuts.</extracomment>
        <translation>?</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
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
        <extracomment>Spoken description of the scene before the fronts leave the source.</extracomment>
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
        <source>Close this window</source>
        <translation>Κλείσιμο αυτού του παραθύρου</translation>
    </message>
    <message>
        <source>Writes frame-0000.png and on, for t = 0 to 50, into a new or empty folder</source>
        <translation>Γράφει τα frame-0000.png και τα επόμενα, για t = 0 έως 50, σε νέο ή άδειο φάκελο</translation>
    </message>
    <message>
        <source>Gro&amp;und lab…</source>
        <extracomment>Button that opens the ground lab, the window where a ground of layers is built.</extracomment>
        <translation>Ε&amp;ργαστήριο εδάφους…</translation>
    </message>
    <message>
        <source>Build a ground of layers and watch its direct, reflected and head waves</source>
        <translation>Φτιάξτε ένα έδαφος από στρώματα και δείτε τα απευθείας, τα ανακλώμενα και τα κύματα κεφαλής του</translation>
    </message>
    <message>
        <source>Layers and probe</source>
        <extracomment>Title of the dock with the refracted layers, the probe and the speed-depth graph.</extracomment>
        <translation>Στρώματα και ανιχνευτής</translation>
    </message>
    <message>
        <source>Direction %1</source>
        <extracomment>Readout: the ray&apos;s direction; %1 is such as &quot;27.5° from the vertical, going up&quot;.</extracomment>
        <translation>Κατεύθυνση: %1</translation>
    </message>
    <message>
        <source>Fit the view to everything drawn and follow the wave again (scene)</source>
        <translation>Προσαρμογή της προβολής σε ό,τι σχεδιάζεται, ώστε να ακολουθεί ξανά το κύμα (σκηνή)</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Αυτή η βοήθεια</translation>
    </message>
    <message>
        <source>Lege&amp;nd</source>
        <translation>&amp;Υπόμνημα</translation>
    </message>
    <message>
        <source>Show the legend</source>
        <translation>Εμφάνιση του υπομνήματος</translation>
    </message>
    <message>
        <source>A sample of each line and mark in the scene beside its name, in the scene&apos;s bottom-right corner</source>
        <extracomment>Screen reader description of the check box for the scene&apos;s legend.</extracomment>
        <translation>Ένα δείγμα κάθε γραμμής και σημαδιού της σκηνής δίπλα στο όνομά του, στην κάτω δεξιά γωνία της σκηνής</translation>
    </message>
    <message>
        <source>Open a lesson</source>
        <translation>Άνοιγμα μαθήματος</translation>
    </message>
    <message>
        <source>Save the lesson</source>
        <translation>Αποθήκευση του μαθήματος</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The Help menu of the explorer. No Alt letter: the window&apos;s Help button has it.</extracomment>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;Keys and help</source>
        <extracomment>Opens the help window on this window&apos;s keys (F1).</extracomment>
        <translation>&amp;Πλήκτρα και βοήθεια</translation>
    </message>
    <message>
        <source>The fronts the run computes layer by layer: faint at every whole time step up to now, strong at the time shown</source>
        <extracomment>Screen reader description of the check box for the layered fronts.</extracomment>
        <translation>Τα μέτωπα που υπολογίζει η εκτέλεση στρώμα προς στρώμα: αχνά σε κάθε ακέραιο χρονικό βήμα ως τώρα, έντονο τη στιγμή που εμφανίζεται</translation>
    </message>
    <message>
        <source>V&amp;iew</source>
        <extracomment>The explorer&apos;s View menu. Its Alt letter must differ from the window&apos;s others (V is Save frames).</extracomment>
        <translation>Πρ&amp;οβολή</translation>
    </message>
    <message>
        <source>&amp;Larger lines and text</source>
        <extracomment>View menu: thicker lines and larger text in the scene and the graphs, for a projector. After the tab come the keys that turn it on and off.</extracomment>
        <translation>&amp;Μεγαλύτερες γραμμές και κείμενα</translation>
    </message>
    <message>
        <source>Lines at least 2 pixels wide and text at least 14 pixels high in the scene and both graphs, to be read from the back of a classroom</source>
        <extracomment>Tooltip and status text of the View menu&apos;s larger lines and text.</extracomment>
        <translation>Γραμμές πάχους τουλάχιστον 2 εικονοστοιχείων και κείμενα ύψους τουλάχιστον 14 εικονοστοιχείων στη σκηνή και στα δύο γραφήματα, για να διαβάζονται από το βάθος της τάξης</translation>
    </message>
    <message>
        <source>Layered front at t: the run&apos;s step %1</source>
        <extracomment>Readout: the run&apos;s strong front is drawn at the time shown, as the exact front is; %1 is the whole step. Keep it short: the readout is narrow.</extracomment>
        <translation>Στρωματικό μέτωπο στο t: το βήμα %1</translation>
    </message>
    <message>
        <source>Layered front at t, moved on from step %1</source>
        <extracomment>Readout: the run&apos;s strong front is drawn at the time shown, as the exact front is, each point moved along its ray from the last whole step; %1 is that step. Keep it short: the readout is narrow.</extracomment>
        <translation>Στρωματικό μέτωπο στο t, μετά το βήμα %1</translation>
    </message>
    <message>
        <source>The layered front of the run, strong, moved along its rays to t = %1.</source>
        <extracomment>Spoken description of the scene before the first whole time step. %1 is the time.</extracomment>
        <translation>Το στρωματικό μέτωπο της εκτέλεσης, έντονο, μετακινημένο κατά μήκος των ακτίνων του ως τη στιγμή t = %1.</translation>
    </message>
    <message>
        <source>The layered fronts of the run at the whole steps up to %1, faint, and the strong one moved along its rays to t = %2.</source>
        <extracomment>Spoken description of the scene between two whole time steps. %1 is a whole step, %2 the time.</extracomment>
        <translation>Τα στρωματικά μέτωπα της εκτέλεσης στα ακέραια βήματα ως το %1, αχνά, και το έντονο μετακινημένο κατά μήκος των ακτίνων του ως τη στιγμή t = %2.</translation>
    </message>
    <message>
        <source>Larger lines and text in the scene and the graphs, for a projector: on / off</source>
        <extracomment>What Ctrl++ and Ctrl+- do in the explorer.</extracomment>
        <translation>Μεγαλύτερες γραμμές και κείμενα στη σκηνή και στα γραφήματα, για προβολικό: ενεργά / ανενεργά</translation>
    </message>
    <message>
        <source>The launched ray is hidden until the answers are revealed</source>
        <extracomment>Readout, in place of the launched ray&apos;s numbers while a lesson hides the ray.</extracomment>
        <translation>Η εκπεμπόμενη ακτίνα είναι κρυμμένη μέχρι να αποκαλυφθούν οι απαντήσεις</translation>
    </message>
</context>
<context>
    <name>explorer::ModelsColumn</name>
    <message>
        <source>Shadow zone: no ray reaches the ground here</source>
        <extracomment>Printed in the scene over the stretch of ground that no ray reaches.</extracomment>
        <translation>Ζώνη σκιάς: καμία ακτίνα δεν φτάνει εδώ στο έδαφος</translation>
    </message>
    <message>
        <source>“%1” is not a thickness from %2 to %3. Type a number such as %4. Nothing was changed.</source>
        <extracomment>Refusal of a bad layer thickness; %1 is what was typed, %2 and %3 the smallest and largest thickness.</extracomment>
        <translation>Το «%1» δεν είναι πάχος από %2 έως %3. Γράψτε έναν αριθμό, για παράδειγμα %4. Δεν άλλαξε τίποτα.</translation>
    </message>
    <message>
        <source>none (no front underground)</source>
        <extracomment>No front point is underground and on its way, so there is no distance to give.</extracomment>
        <translation>καμία (κανένα μέτωπο κάτω από το έδαφος)</translation>
    </message>
    <message>
        <source>Largest distance from the exact front at t = %1:</source>
        <extracomment>Heading of the error readout; %1 is the time.</extracomment>
        <translation>Μέγιστη απόσταση από το ακριβές μέτωπο τη στιγμή t = %1:</translation>
    </message>
    <message>
        <source>refracted layers %1</source>
        <extracomment>%1 is a distance.</extracomment>
        <translation>διαθλώμενα στρώματα %1</translation>
    </message>
    <message>
        <source>straight rays, same layers %1</source>
        <extracomment>%1 is a distance: straight rays through layers of the same thickness.</extracomment>
        <translation>ευθύγραμμες ακτίνες, ίδια στρώματα %1</translation>
    </message>
    <message>
        <source>Turn the probe on, or press [ or ], to read the ray at a point.</source>
        <extracomment>Shown in place of the probe&apos;s readings while it is off.</extracomment>
        <translation>Ενεργοποιήστε τον ανιχνευτή ή πατήστε [ ή ] για να διαβάσετε την ακτίνα σε ένα σημείο της.</translation>
    </message>
    <message>
        <source>Probe at time %1 along the ray</source>
        <extracomment>Probe readout: the time along the launched ray.</extracomment>
        <translation>Ανιχνευτής στον χρόνο %1 κατά μήκος της ακτίνας</translation>
    </message>
    <message>
        <source>Depth %1, speed v = %2</source>
        <extracomment>%1 depth, %2 wave speed.</extracomment>
        <translation>Βάθος %1, ταχύτητα v = %2</translation>
    </message>
    <message>
        <source>sin θ / v = %1 (p = %2)</source>
        <extracomment>sin θ / v stays equal to the ray parameter p along the ray.</extracomment>
        <translation>ημ θ / v = %1 (p = %2)</translation>
    </message>
    <message>
        <source>Angle between the ray and the exact front: %1°</source>
        <extracomment>The angle between the ray and the exact wave front through the probe&apos;s point.</extracomment>
        <translation>Γωνία ανάμεσα στην ακτίνα και στο ακριβές μέτωπο: %1°</translation>
    </message>
    <message>
        <source>At the source: no front yet</source>
        <extracomment>Probe readout at time 0, where no front has left the source.</extracomment>
        <translation>Στην πηγή: δεν υπάρχει ακόμη μέτωπο</translation>
    </message>
    <message>
        <source>[ / ]</source>
        <extracomment>Keys that move the probe along the launched ray.</extracomment>
        <translation>[ / ]</translation>
    </message>
    <message>
        <source>Move the probe back / forward along the ray by 0.1 time unit (turns it on)</source>
        <extracomment>What the keys [ and ] do.</extracomment>
        <translation>Μετακίνηση του ανιχνευτή πίσω / μπροστά κατά μήκος της ακτίνας κατά 0,1 μονάδα χρόνου (τον ενεργοποιεί)</translation>
    </message>
    <message>
        <source>{ / }</source>
        <extracomment>Keys that move the probe by a whole time unit.</extracomment>
        <translation>{ / }</translation>
    </message>
    <message>
        <source>The same by one time unit</source>
        <extracomment>What the keys { and } do.</extracomment>
        <translation>Το ίδιο κατά μία μονάδα χρόνου</translation>
    </message>
    <message>
        <source>Mouse</source>
        <extracomment>In the list of shortcuts: what the mouse does in the scene.</extracomment>
        <translation>Ποντίκι</translation>
    </message>
    <message>
        <source>Drag the probe along the ray in the scene</source>
        <extracomment>What dragging in the scene does.</extracomment>
        <translation>Σύρσιμο του ανιχνευτή κατά μήκος της ακτίνας στη σκηνή</translation>
    </message>
    <message>
        <source>← / → (travel-time graph)</source>
        <extracomment>Keys of the travel-time graph&apos;s cursor.</extracomment>
        <translation>← / → (γράφημα χρόνων διαδρομής)</translation>
    </message>
    <message>
        <source>Move the cursor; Shift for larger steps; clicking moves it too</source>
        <extracomment>What the arrow keys do in the travel-time graph.</extracomment>
        <translation>Μετακίνηση του δρομέα· με Shift σε μεγαλύτερα βήματα· το ίδιο κάνει και ένα κλικ</translation>
    </message>
    <message>
        <source>Ctrl+S (on a graph)</source>
        <extracomment>The key that saves a graph while it has the focus; keep Ctrl+S as it is.</extracomment>
        <translation>Ctrl+S (σε γράφημα)</translation>
    </message>
    <message>
        <source>Save that graph as PNG or SVG</source>
        <extracomment>What Ctrl+S does on a graph.</extracomment>
        <translation>Αποθήκευση εκείνου του γραφήματος ως PNG ή SVG</translation>
    </message>
    <message>
        <source>Refracted layers</source>
        <extracomment>Group of the controls of the model whose rays refract at every layer.</extracomment>
        <translation>Διαθλώμενα στρώματα</translation>
    </message>
    <message>
        <source>Layer t&amp;hickness (0.01 to 10)</source>
        <extracomment>Label of the layer thickness controls; keep the &amp; before the same letter as in the word it marks.</extracomment>
        <translation>&amp;Πάχος στρώματος (0,01 έως 10)</translation>
    </message>
    <message>
        <source>Layer thickness</source>
        <extracomment>Spoken name of the layer thickness slider.</extracomment>
        <translation>Πάχος στρώματος</translation>
    </message>
    <message>
        <source>From 0.01 to 10, over powers of ten</source>
        <extracomment>Tooltip and spoken description of the layer thickness slider.</extracomment>
        <translation>Από 0,01 έως 10, κατά δυνάμεις του δέκα</translation>
    </message>
    <message>
        <source>Layer thickness, as a number</source>
        <extracomment>Spoken name of the layer thickness number box.</extracomment>
        <translation>Πάχος στρώματος, ως αριθμός</translation>
    </message>
    <message>
        <source>From 0.01 to 10; type any decimal number</source>
        <extracomment>Tooltip and spoken description of the layer thickness number box.</extracomment>
        <translation>Από 0,01 έως 10· γράψτε οποιονδήποτε δεκαδικό αριθμό</translation>
    </message>
    <message>
        <source>Show their fr&amp;ont (blue, dotted)</source>
        <extracomment>Check box: draw the refracted layers&apos; front in the scene.</extracomment>
        <translation>Εμφάνιση του μετώπου &amp;τους (μπλε, στικτό)</translation>
    </message>
    <message>
        <source>Show the refracted layers&apos; front in the scene</source>
        <extracomment>Spoken name of the check box of the refracted layers&apos; front.</extracomment>
        <translation>Εμφάνιση του μετώπου των διαθλώμενων στρωμάτων στη σκηνή</translation>
    </message>
    <message>
        <source>Blue dotted line with a dot on each of the 73 rays</source>
        <extracomment>Spoken description of the check box of the refracted layers&apos; front.</extracomment>
        <translation>Μπλε στικτή γραμμή με μια κουκκίδα σε καθεμία από τις 73 ακτίνες</translation>
    </message>
    <message>
        <source>Distances from the exact front</source>
        <extracomment>Spoken name of the readout of how far each layered model&apos;s front is from the exact one.</extracomment>
        <translation>Αποστάσεις από το ακριβές μέτωπο</translation>
    </message>
    <message>
        <source>Probe on the ray</source>
        <extracomment>Group of the probe on the launched ray.</extracomment>
        <translation>Ανιχνευτής στην ακτίνα</translation>
    </message>
    <message>
        <source>Show the &amp;probe ([ ] move it)</source>
        <extracomment>Check box of the probe; [ and ] are keys, keep them.</extracomment>
        <translation>Εμφάνιση του &amp;ανιχνευτή (τα [ ] τον μετακινούν)</translation>
    </message>
    <message>
        <source>Show the probe on the launched ray</source>
        <extracomment>Spoken name of the probe&apos;s check box.</extracomment>
        <translation>Εμφάνιση του ανιχνευτή στην εκπεμπόμενη ακτίνα</translation>
    </message>
    <message>
        <source>Drag it in the scene, or press [ and ] to move it along the ray</source>
        <extracomment>Spoken description of the probe&apos;s check box; [ and ] are keys, keep them.</extracomment>
        <translation>Σύρετέ τον στη σκηνή ή πατήστε [ και ] για να τον μετακινήσετε κατά μήκος της ακτίνας</translation>
    </message>
    <message>
        <source>Probe readout</source>
        <extracomment>Spoken name of the probe&apos;s readings.</extracomment>
        <translation>Ενδείξεις ανιχνευτή</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>Spoken name of the line that says why a typed thickness was refused.</extracomment>
        <translation>Μήνυμα</translation>
    </message>
    <message>
        <source>Direction θ = %1</source>
        <extracomment>The ray&apos;s direction at the probe; %1 is such as &quot;27.48° from the vertical, going up&quot;.</extracomment>
        <translation>Κατεύθυνση θ = %1</translation>
    </message>
</context>
<context>
    <name>explorer::PanelView</name>
    <message>
        <source>Distance along the ground x</source>
        <extracomment>Graph axis: position along the ground.</extracomment>
        <translation>Απόσταση κατά μήκος του εδάφους x</translation>
    </message>
    <message>
        <source>Arrival time T</source>
        <extracomment>Graph axis: time of arrival.</extracomment>
        <translation>Χρόνος άφιξης T</translation>
    </message>
    <message>
        <source>Reduced time T − |x − x0| / v, v = </source>
        <extracomment>Graph axis when the reduced time is chosen; a number follows.</extracomment>
        <translation>Ανηγμένος χρόνος T − |x − x0| / v, v = </translation>
    </message>
    <message>
        <source>Exact</source>
        <extracomment>Name of a curve: the closed-form solution.</extracomment>
        <translation>Ακριβής</translation>
    </message>
    <message>
        <source>Refracted layers</source>
        <extracomment>Name of a curve: layers of constant speed whose rays refract.</extracomment>
        <translation>Διαθλώμενα στρώματα</translation>
    </message>
    <message>
        <source>Straight-ray fronts</source>
        <extracomment>Name of a curve: where the run&apos;s fronts (straight rays through layers) cross the ground.</extracomment>
        <translation>Μέτωπα ευθύγραμμων ακτίνων</translation>
    </message>
    <message>
        <source>Shadow zone</source>
        <extracomment>Stretch of ground that no ray reaches.</extracomment>
        <translation>Ζώνη σκιάς</translation>
    </message>
    <message>
        <source>Launched ray: p = </source>
        <extracomment>A number follows.</extracomment>
        <translation>Εκπεμπόμενη ακτίνα: p = </translation>
    </message>
    <message>
        <source>The launched ray never reaches the ground</source>
        <extracomment>Printed in the travel-time graph in place of the launched ray&apos;s arrival.</extracomment>
        <translation>Η εκπεμπόμενη ακτίνα δεν φτάνει ποτέ στο έδαφος</translation>
    </message>
    <message>
        <source>x = </source>
        <extracomment>Cursor readout in the graph; a number follows.</extracomment>
        <translation>x = </translation>
    </message>
    <message>
        <source>T = </source>
        <extracomment>Cursor readout in the graph; a number follows.</extracomment>
        <translation>T = </translation>
    </message>
    <message>
        <source>dT/dx = </source>
        <extracomment>Cursor readout in the graph: the slope of the curve; a number follows.</extracomment>
        <translation>dT/dx = </translation>
    </message>
    <message>
        <source>no arrival</source>
        <extracomment>Cursor readout where a curve has no arrival.</extracomment>
        <translation>καμία άφιξη</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Graph axis: wave speed.</extracomment>
        <translation>Ταχύτητα</translation>
    </message>
    <message>
        <source>Depth</source>
        <extracomment>Graph axis: depth below the ground.</extracomment>
        <translation>Βάθος</translation>
    </message>
    <message>
        <source>Smooth law</source>
        <extracomment>Name of a line: the speed law without layers.</extracomment>
        <translation>Συνεχής νόμος</translation>
    </message>
    <message>
        <source>Layers, d = </source>
        <extracomment>Name of a line: the layers&apos; speeds; the thickness d follows. Keep it short: the graph is narrow.</extracomment>
        <translation>Στρώματα, d = </translation>
    </message>
    <message>
        <source>1/p = </source>
        <extracomment>The speed where the launched ray turns; a number follows.</extracomment>
        <translation>1/p = </translation>
    </message>
    <message>
        <source>Deepest point, depth = </source>
        <extracomment>In the speed-depth graph where the speed is 1/p and the ray runs level at its lowest; a depth follows.</extracomment>
        <translation>Βαθύτερο σημείο, βάθος = </translation>
    </message>
    <message>
        <source>Highest point, depth = </source>
        <extracomment>In the speed-depth graph where the speed is 1/p and the ray runs level at its highest; a depth follows.</extracomment>
        <translation>Ψηλότερο σημείο, βάθος = </translation>
    </message>
    <message>
        <source>Depth where v = 1/p: </source>
        <extracomment>In the speed-depth graph: the depth where the speed is 1/p, which this ray never reaches; a depth follows.</extracomment>
        <translation>Βάθος όπου v = 1/p: </translation>
    </message>
    <message>
        <source>(not on this ray&apos;s path)</source>
        <extracomment>Under that depth, on a line of its own: the ray heads away from it.</extracomment>
        <translation>(εκτός της διαδρομής αυτής της ακτίνας)</translation>
    </message>
    <message>
        <source>The launched ray never runs level</source>
        <extracomment>Printed in the speed-depth graph when the launched ray has no depth where it runs level.</extracomment>
        <translation>Η εκπεμπόμενη ακτίνα δεν γίνεται ποτέ οριζόντια</translation>
    </message>
    <message>
        <source>T − |x − x0|/v = </source>
        <extracomment>Cursor readout in the graph when the reduced time is chosen; a number follows.</extracomment>
        <translation>T − |x − x0|/v = </translation>
    </message>
    <message>
        <source> (the speed at the ground)</source>
        <extracomment>After the reduced time&apos;s v on the graph&apos;s axis when v is the wave speed at the ground (14.5).</extracomment>
        <translation> (η ταχύτητα στο έδαφος)</translation>
    </message>
    <message>
        <source> (a chosen speed)</source>
        <extracomment>After the reduced time&apos;s v on the graph&apos;s axis when v is another speed, typed by the user in the box v.</extracomment>
        <translation> (επιλεγμένη ταχύτητα)</translation>
    </message>
    <message>
        <source>Paler in the shadow zone:
no true ray comes up there</source>
        <extracomment>Travel-time graph key, beside a sample of the straight-ray curve&apos;s paler part: in the shadow zone the true rays never come up, only the run&apos;s straight rays reach the ground there. Keep the line break (
) after the first part: the key is narrow.</extracomment>
        <translation>Πιο αχνή στη ζώνη σκιάς:
εκεί δεν βγαίνει καμία αληθινή ακτίνα</translation>
    </message>
    <message>
        <source>The launched ray arrives off the graph, at x = </source>
        <extracomment>Over the travel-time graph when the launched ray comes up beyond its ends; the x follows.</extracomment>
        <translation>Η εκπεμπόμενη ακτίνα φτάνει έξω από το γράφημα, στο x = </translation>
    </message>
</context>
<context>
    <name>explorer::SpeedDepthPanel</name>
    <message>
        <source>Launched ray: p = %1, 1/p = %2</source>
        <extracomment>The speed 1/p of the launched ray; p is its ray parameter.</extracomment>
        <translation>Εκπεμπόμενη ακτίνα: p = %1, 1/p = %2</translation>
    </message>
    <message>
        <source>Launched ray: p = 0 (vertical), it never runs level</source>
        <extracomment>Speed-depth readout for a vertical ray: p = 0, so 1/p is infinite.</extracomment>
        <translation>Εκπεμπόμενη ακτίνα: p = 0 (κατακόρυφη), δεν γίνεται ποτέ οριζόντια</translation>
    </message>
    <message>
        <source>Speed against depth: the smooth law from %1 at the ground to %2 at depth %3, and layers of thickness %4</source>
        <extracomment>Spoken summary of the speed-depth graph. %1 and %2 are speeds, %3 a depth, %4 a thickness.</extracomment>
        <translation>Ταχύτητα συναρτήσει του βάθους: ο συνεχής νόμος από %1 στο έδαφος έως %2 σε βάθος %3, και στρώματα πάχους %4</translation>
    </message>
    <message>
        <source>Speed-depth graph</source>
        <extracomment>Name of the speed-depth graph.</extracomment>
        <translation>Γράφημα ταχύτητας-βάθους</translation>
    </message>
    <message>
        <source>Ctrl+S saves the graph</source>
        <extracomment>Tooltip of the speed-depth graph.</extracomment>
        <translation>Το Ctrl+S αποθηκεύει το γράφημα</translation>
    </message>
    <message>
        <source>Speed-depth readout</source>
        <extracomment>Spoken name of the text under the speed-depth graph.</extracomment>
        <translation>Ενδείξεις ταχύτητας-βάθους</translation>
    </message>
    <message>
        <source>At depth %1 the speed is 1/p: the ray runs level there, at its deepest point</source>
        <extracomment>%1 is a depth. Speed grows with depth, so the ray going down bends back up: it runs level there.</extracomment>
        <translation>Σε βάθος %1 η ταχύτητα είναι 1/p: εκεί η ακτίνα γίνεται οριζόντια, στο βαθύτερο σημείο της</translation>
    </message>
    <message>
        <source>At depth %1 the speed is 1/p: the ray runs level there, at its highest point</source>
        <extracomment>%1 is a depth. Speed falls with depth, so the ray going up bends back down: it runs level there.</extracomment>
        <translation>Σε βάθος %1 η ταχύτητα είναι 1/p: εκεί η ακτίνα γίνεται οριζόντια, στο ψηλότερο σημείο της</translation>
    </message>
    <message>
        <source>The speed is 1/p at depth %1, but this ray heads away from there and never runs level</source>
        <extracomment>%1 is a depth where the speed is 1/p; the launched ray goes the other way and never gets there.</extracomment>
        <translation>Η ταχύτητα είναι 1/p σε βάθος %1, αλλά αυτή η ακτίνα απομακρύνεται από εκεί και δεν γίνεται ποτέ οριζόντια</translation>
    </message>
    <message>
        <source>The speed would be 1/p only above the ground: this ray never runs level</source>
        <extracomment>The speed 1/p would only be reached above the ground, so the ray never runs level.</extracomment>
        <translation>Η ταχύτητα θα γινόταν 1/p μόνο πάνω από το έδαφος: αυτή η ακτίνα δεν γίνεται ποτέ οριζόντια</translation>
    </message>
    <message>
        <source>The speed is the same at every depth: the ray goes straight and never runs level</source>
        <extracomment>Speed-depth readout when the speed is the same at every depth.</extracomment>
        <translation>Η ταχύτητα είναι ίδια σε κάθε βάθος: η ακτίνα πηγαίνει ευθεία και δεν γίνεται ποτέ οριζόντια</translation>
    </message>
    <message>
        <source>The launched ray is hidden until the answers are revealed</source>
        <extracomment>In place of the launched ray&apos;s numbers while a lesson hides the ray.</extracomment>
        <translation>Η εκπεμπόμενη ακτίνα είναι κρυμμένη μέχρι να αποκαλυφθούν οι απαντήσεις</translation>
    </message>
</context>
<context>
    <name>explorer::TravelTimePanel</name>
    <message>
        <source>Exact</source>
        <extracomment>A curve&apos;s name in the spoken readout and summary of the travel-time graph.
----------
Check box: draw the exact travel-time curve (solid magenta).</extracomment>
        <translation>Ακριβής</translation>
    </message>
    <message>
        <source>Refracted layers</source>
        <extracomment>A curve&apos;s name in the spoken readout and summary of the travel-time graph.
----------
Check box: draw the travel-time curve of the refracted layers (dashed blue).</extracomment>
        <translation>Διαθλώμενα στρώματα</translation>
    </message>
    <message>
        <source>Straight-ray fronts</source>
        <extracomment>A curve&apos;s name in the spoken readout and summary of the travel-time graph.
----------
Check box: draw where the run&apos;s straight-ray fronts cross the ground (dotted green).</extracomment>
        <translation>Μέτωπα ευθύγραμμων ακτίνων</translation>
    </message>
    <message>
        <source>Cursor at x = %1 (← → move it, Shift for larger steps)</source>
        <extracomment>Travel-time cursor readout, first line; %1 is the position along the ground.</extracomment>
        <translation>Δρομέας στο x = %1 (τα ← → τον μετακινούν, με Shift σε μεγαλύτερα βήματα)</translation>
    </message>
    <message>
        <source>%1: T = %2, dT/dx = %3</source>
        <extracomment>One curve&apos;s reading at the cursor: %1 the curve&apos;s name, %2 the time, %3 the slope.</extracomment>
        <translation>%1: T = %2, dT/dx = %3</translation>
    </message>
    <message>
        <source>%1: no arrival here</source>
        <extracomment>%1 is the curve&apos;s name.</extracomment>
        <translation>%1: καμία άφιξη εδώ</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the travel-time graph&apos;s summary in place of the list of curves, when every curve is switched off.</extracomment>
        <translation>καμία</translation>
    </message>
    <message>
        <source>Arrival time against distance along the ground from x = -100 to 100; curves: %1</source>
        <extracomment>Spoken summary of the travel-time graph; %1 lists the curves shown.</extracomment>
        <translation>Χρόνος άφιξης συναρτήσει της απόστασης κατά μήκος του εδάφους από x = -100 έως 100· καμπύλες: %1</translation>
    </message>
    <message>
        <source>shadow zone outside x = %1 to %2</source>
        <extracomment>%1 and %2 are the ends of the stretch of ground that rays reach.</extracomment>
        <translation>ζώνη σκιάς έξω από το διάστημα x = %1 έως %2</translation>
    </message>
    <message>
        <source>launched ray arrives at x = %1 at T = %2, tangent slope p = %3</source>
        <extracomment>%1 position, %2 time, %3 the ray parameter (the tangent&apos;s slope).</extracomment>
        <translation>η εκπεμπόμενη ακτίνα φτάνει στο x = %1 τη στιγμή T = %2, κλίση εφαπτομένης p = %3</translation>
    </message>
    <message>
        <source>the launched ray never reaches the ground</source>
        <extracomment>Part of the travel-time graph&apos;s summary, in place of the launched ray&apos;s arrival.</extracomment>
        <translation>η εκπεμπόμενη ακτίνα δεν φτάνει ποτέ στο έδαφος</translation>
    </message>
    <message>
        <source>“%1” is not a speed from %2 to %3. The reduced time needs a speed above 0. Nothing was changed.</source>
        <extracomment>Refusal of a bad speed for the reduced time; %1 is what was typed, %2 and %3 the smallest and largest speed.</extracomment>
        <translation>Το «%1» δεν είναι ταχύτητα από %2 έως %3. Ο ανηγμένος χρόνος χρειάζεται ταχύτητα μεγαλύτερη από 0. Δεν άλλαξε τίποτα.</translation>
    </message>
    <message>
        <source>Show the exact travel-time curve</source>
        <extracomment>Spoken name of the check box of the exact travel-time curve.</extracomment>
        <translation>Εμφάνιση της ακριβούς καμπύλης χρόνων διαδρομής</translation>
    </message>
    <message>
        <source>Closed form; solid magenta line</source>
        <extracomment>Tooltip and spoken description of the check box of the exact curve.</extracomment>
        <translation>Αναλυτική λύση· συνεχής γραμμή σε ματζέντα</translation>
    </message>
    <message>
        <source>Show the travel-time curve of the refracted layers</source>
        <extracomment>Spoken name of the check box of the refracted layers&apos; travel-time curve.</extracomment>
        <translation>Εμφάνιση της καμπύλης χρόνων διαδρομής των διαθλώμενων στρωμάτων</translation>
    </message>
    <message>
        <source>First arrivals through layers that refract; dashed blue line</source>
        <extracomment>Tooltip and spoken description of the check box of the refracted layers&apos; curve.</extracomment>
        <translation>Πρώτες αφίξεις μέσα από στρώματα που διαθλούν· μπλε διακεκομμένη γραμμή</translation>
    </message>
    <message>
        <source>Show the travel-time curve of the run&apos;s straight-ray fronts</source>
        <extracomment>Spoken name of the check box of the straight-ray fronts&apos; travel-time curve.</extracomment>
        <translation>Εμφάνιση της καμπύλης χρόνων διαδρομής των μετώπων ευθύγραμμων ακτίνων της εκτέλεσης</translation>
    </message>
    <message>
        <source>Reduced time</source>
        <extracomment>Check box: plot T - |x - x0| / v instead of T.</extracomment>
        <translation>Ανηγμένος χρόνος</translation>
    </message>
    <message>
        <source>Show the reduced time T minus distance over v</source>
        <extracomment>Spoken name of the reduced-time check box.</extracomment>
        <translation>Εμφάνιση του ανηγμένου χρόνου: T μείον απόσταση διά v</translation>
    </message>
    <message>
        <source>v =</source>
        <extracomment>Label of the speed used for the reduced time.</extracomment>
        <translation>v =</translation>
    </message>
    <message>
        <source>Speed v of the reduced time</source>
        <extracomment>Spoken name of the number box of the reduced time&apos;s speed.</extracomment>
        <translation>Ταχύτητα v του ανηγμένου χρόνου</translation>
    </message>
    <message>
        <source>From 0.1 to 1000; a curve of that apparent speed becomes level</source>
        <extracomment>Tooltip and spoken description of the number box of the reduced time&apos;s speed.</extracomment>
        <translation>Από 0,1 έως 1000· μια καμπύλη με αυτή τη φαινόμενη ταχύτητα γίνεται οριζόντια</translation>
    </message>
    <message>
        <source>Travel-time graph</source>
        <extracomment>Name of the travel-time graph.</extracomment>
        <translation>Γράφημα χρόνων διαδρομής</translation>
    </message>
    <message>
        <source>Travel-time cursor readout</source>
        <extracomment>Spoken name of the travel-time graph&apos;s readings at its cursor.</extracomment>
        <translation>Ενδείξεις του δρομέα χρόνων διαδρομής</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>Spoken name of the line under the travel-time graph that says why a typed speed was refused.</extracomment>
        <translation>Μήνυμα</translation>
    </message>
    <message>
        <source>%1: T − |x − x0|/v = %2, slope %3</source>
        <extracomment>One curve&apos;s reading at the cursor with the reduced time: %1 the curve&apos;s name, %2 the reduced time, %3 its slope.</extracomment>
        <translation>%1: T − |x − x0|/v = %2, κλίση %3</translation>
    </message>
    <message>
        <source>reduced time T − |x − x0|/v with v = %1, the speed at the ground, and x0 the source&apos;s x</source>
        <extracomment>Part of the travel-time graph&apos;s summary; %1 is the speed v of the reduced time, the speed at the ground.</extracomment>
        <translation>ανηγμένος χρόνος T − |x − x0|/v με v = %1, την ταχύτητα στο έδαφος, και x0 το x της πηγής</translation>
    </message>
    <message>
        <source>reduced time T − |x − x0|/v with v = %1, the speed chosen, and x0 the source&apos;s x</source>
        <extracomment>Part of the travel-time graph&apos;s summary; %1 is the speed v of the reduced time, typed by the user.</extracomment>
        <translation>ανηγμένος χρόνος T − |x − x0|/v με v = %1, την επιλεγμένη ταχύτητα, και x0 το x της πηγής</translation>
    </message>
    <message>
        <source>Plots T − |x − x0| / v instead of T, with v the speed in the box beside (at first 14.5, the speed at the ground) and x0 the source&apos;s x: a curve of apparent speed v becomes level</source>
        <extracomment>Tooltip and spoken description of the reduced-time check box; x0 is the source&apos;s position along the ground.</extracomment>
        <translation>Σχεδιάζει το T − |x − x0| / v αντί για το T, με v την ταχύτητα στο διπλανό πλαίσιο (αρχικά 14,5, η ταχύτητα στο έδαφος) και x0 το x της πηγής: μια καμπύλη φαινόμενης ταχύτητας v γίνεται οριζόντια</translation>
    </message>
    <message>
        <source>In the shadow zone the refracted layers still deliver: rays that only just enter the top layer run along it and come up there.</source>
        <extracomment>Under the travel-time graph when the speed falls with depth: the refracted layers&apos; curve goes on where the smooth law has a shadow zone.</extracomment>
        <translation>Στη ζώνη σκιάς τα διαθλώμενα στρώματα εξακολουθούν να φέρνουν κύματα: ακτίνες που μόλις μπαίνουν στο πάνω στρώμα τρέχουν κατά μήκος του και βγαίνουν εκεί.</translation>
    </message>
    <message>
        <source>Where the run&apos;s fronts cross the ground at whole time steps; dotted green line. Its slopes reach 1 to 3 time units per unit of distance, far steeper than any real arrival&apos;s (at most 1/14.5): the run&apos;s straight rays are wrong, and that is the lesson.</source>
        <extracomment>Tooltip and spoken description of the check box of the straight-ray fronts&apos; curve.</extracomment>
        <translation>Όπου τα μέτωπα της εκτέλεσης τέμνουν το έδαφος σε ακέραια χρονικά βήματα· πράσινη στικτή γραμμή. Οι κλίσεις της φτάνουν από 1 έως 3 μονάδες χρόνου ανά μονάδα απόστασης, πολύ πιο απότομες από κάθε πραγματική άφιξη (το πολύ 1/14,5): οι ευθείες ακτίνες της εκτέλεσης είναι λάθος, και αυτό είναι το μάθημα.</translation>
    </message>
    <message>
        <source>Click or use ← → to move the cursor, A to put it on the launched ray&apos;s arrival; Ctrl+S saves the graph</source>
        <extracomment>Tooltip of the travel-time graph.</extracomment>
        <translation>Κάντε κλικ ή χρησιμοποιήστε τα ← → για να μετακινήσετε τον δρομέα, το A για να τον φέρετε στην άφιξη της εκπεμπόμενης ακτίνας· το Ctrl+S αποθηκεύει το γράφημα</translation>
    </message>
    <message>
        <source>Cursor to the ray&apos;s arrival</source>
        <extracomment>Button beside the reduced time: puts the travel-time cursor on the launched ray&apos;s arrival (key A on the graph).</extracomment>
        <translation>Δρομέας στην άφιξη της ακτίνας</translation>
    </message>
    <message>
        <source>Puts the cursor where the launched ray reaches the ground, to read its time and the tangent&apos;s slope p (A on the graph)</source>
        <extracomment>Tooltip of the button that puts the cursor on the launched ray&apos;s arrival.</extracomment>
        <translation>Φέρνει τον δρομέα εκεί όπου η εκπεμπόμενη ακτίνα φτάνει στο έδαφος, για να διαβάσετε τον χρόνο της και την κλίση p της εφαπτομένης (A στο γράφημα)</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>Keys of the first window</source>
        <extracomment>Heading of the help&apos;s list of keys: the first window.</extracomment>
        <translation>Πλήκτρα του πρώτου παραθύρου</translation>
    </message>
    <message>
        <source>Keys of the simulation window</source>
        <extracomment>Heading of the help&apos;s list of keys: the window with the scroll bars and the picture.</extracomment>
        <translation>Πλήκτρα του παραθύρου της προσομοίωσης</translation>
    </message>
    <message>
        <source>Keys of the explorer</source>
        <extracomment>Heading of the help&apos;s list of keys: the window where the fronts grow in time.</extracomment>
        <translation>Πλήκτρα του εξερευνητή</translation>
    </message>
    <message>
        <source>Keys of the ground lab</source>
        <extracomment>Heading of the help&apos;s list of keys: the window of the ground models.</extracomment>
        <translation>Πλήκτρα του εργαστηρίου εδάφους</translation>
    </message>
    <message>
        <source>Press the button: opens the simulation window</source>
        <extracomment>Help, keys of the first window: what Enter or Space does there.</extracomment>
        <translation>Πατά το κουμπί: ανοίγει το παράθυρο της προσομοίωσης</translation>
    </message>
    <message>
        <source>(coefficient bar)</source>
        <extracomment>Help: added after keys that act on the vertical scroll bar of the coefficient.</extracomment>
        <translation>(μπάρα συντελεστή)</translation>
    </message>
    <message>
        <source>(scale bar)</source>
        <extracomment>Help: added after keys that act on the horizontal scroll bar of the scale.</extracomment>
        <translation>(μπάρα κλίμακας)</translation>
    </message>
    <message>
        <source>Coefficient for change of speed 0.01 smaller / larger; every change runs anew</source>
        <extracomment>Help, simulation window: the arrow keys on the coefficient scroll bar.</extracomment>
        <translation>Συντελεστής μεταβολής ταχύτητας μικρότερος / μεγαλύτερος κατά 0,01· κάθε αλλαγή υπολογίζεται από την αρχή</translation>
    </message>
    <message>
        <source>Coefficient 0.10 smaller / larger</source>
        <extracomment>Help, simulation window: Page Up / Page Down on the coefficient scroll bar.</extracomment>
        <translation>Συντελεστής μικρότερος / μεγαλύτερος κατά 0,10</translation>
    </message>
    <message>
        <source>Coefficient %1 / %2</source>
        <extracomment>Help, simulation window: Home / End on the coefficient scroll bar. Keep the numbers.</extracomment>
        <translation>Συντελεστής %1 / %2</translation>
    </message>
    <message>
        <source>Scale 1 smaller / larger: the picture shows more / less of the ground</source>
        <extracomment>Help, simulation window: the arrow keys on the scale scroll bar.</extracomment>
        <translation>Κλίμακα μικρότερη / μεγαλύτερη κατά 1: η εικόνα δείχνει περισσότερο / λιγότερο έδαφος</translation>
    </message>
    <message>
        <source>Scale 10 smaller / larger</source>
        <extracomment>Help, simulation window: Page Up / Page Down on the scale scroll bar.</extracomment>
        <translation>Κλίμακα μικρότερη / μεγαλύτερη κατά 10</translation>
    </message>
    <message>
        <source>Scale 1 / 100</source>
        <extracomment>Help, simulation window: Home / End on the scale scroll bar.</extracomment>
        <translation>Κλίμακα 1 / 100</translation>
    </message>
    <message>
        <source>Next / previous control</source>
        <extracomment>Help: what Tab and Shift+Tab do.</extracomment>
        <translation>Επόμενο / προηγούμενο στοιχείο ελέγχου</translation>
    </message>
    <message>
        <source>Press the button with the focus (new angle, end, explore); Space ticks the exact wave fronts</source>
        <extracomment>Help, simulation window: Space or Enter on a focused button or check box.</extracomment>
        <translation>Πατά το κουμπί που έχει την εστίαση (νέα γωνία, τέλος, εξερεύνηση)· το Διάστημα επιλέγει τα ακριβή μέτωπα κύματος</translation>
    </message>
    <message>
        <source>Open the explorer, where the fronts grow in time</source>
        <extracomment>Help, simulation window: Ctrl+E.</extracomment>
        <translation>Ανοίγει τον εξερευνητή, όπου τα μέτωπα μεγαλώνουν στον χρόνο</translation>
    </message>
    <message>
        <source>Save the picture as PNG or SVG</source>
        <extracomment>Help, simulation window: Ctrl+S.</extracomment>
        <translation>Αποθήκευση της εικόνας ως PNG ή SVG</translation>
    </message>
    <message>
        <source>In the angle box: draw the ray / cancel</source>
        <extracomment>Help, simulation window: in the box that asks for a new angle.</extracomment>
        <translation>Στο πλαίσιο της γωνίας: σχεδίαση της ακτίνας / ακύρωση</translation>
    </message>
    <message>
        <source>This help</source>
        <extracomment>Help: what F1 does in every window.</extracomment>
        <translation>Αυτή η βοήθεια</translation>
    </message>
    <message>
        <source>Next / previous page of the help</source>
        <extracomment>Help: switching between the pages of the help window.</extracomment>
        <translation>Επόμενη / προηγούμενη σελίδα της βοήθειας</translation>
    </message>
    <message>
        <source>Close the help</source>
        <extracomment>Help: Esc in the help window.</extracomment>
        <translation>Κλείσιμο της βοήθειας</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <extracomment>Tab of the help window: the keys of the window it was opened from.</extracomment>
        <translation>&amp;Πλήκτρα</translation>
    </message>
    <message>
        <source>How &amp;waves travel</source>
        <extracomment>Tab of the help window: the physics in plain words.</extracomment>
        <translation>Πώς ταξιδεύουν τα &amp;κύματα</translation>
    </message>
    <message>
        <source>&amp;Teacher&apos;s guide</source>
        <extracomment>Tab of the help window: the lesson plans for teachers.</extracomment>
        <translation>&amp;Οδηγός εκπαιδευτικού</translation>
    </message>
    <message>
        <source>How waves travel</source>
        <extracomment>Screen reader name of the help&apos;s page about waves.</extracomment>
        <translation>Πώς ταξιδεύουν τα κύματα</translation>
    </message>
    <message>
        <source>Teacher&apos;s guide</source>
        <extracomment>Screen reader name of the help&apos;s page for teachers.</extracomment>
        <translation>Οδηγός εκπαιδευτικού</translation>
    </message>
</context>
<context>
    <name>lab::LabWindow</name>
    <message>
        <source>t = %1%2</source>
        <extracomment>The time beside the lab&apos;s time slider; %1 is the time, %2 its unit (&quot; s&quot; or nothing).</extracomment>
        <translation>t = %1%2</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>Keys of the ground lab, as listed in its help.</extracomment>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Αναπαραγωγή ή παύση</translation>
    </message>
    <message>
        <source>→ / ←</source>
        <translation>→ / ←</translation>
    </message>
    <message>
        <source>One time unit forward / back (scene or time slider)</source>
        <translation>Μία μονάδα χρόνου μπροστά / πίσω (σκηνή ή ολισθητής χρόνου)</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Home / End</translation>
    </message>
    <message>
        <source>To the start / to the end</source>
        <translation>Στην αρχή / στο τέλος</translation>
    </message>
    <message>
        <source>+ / −, 0</source>
        <translation>+ / −, 0</translation>
    </message>
    <message>
        <source>Zoom in / out, fit the view (scene)</source>
        <translation>Μεγέθυνση / σμίκρυνση, προσαρμογή της προβολής (σκηνή)</translation>
    </message>
    <message>
        <source>↑ / ↓, Shift+← / →</source>
        <translation>↑ / ↓, Shift+← / →</translation>
    </message>
    <message>
        <source>Move the view (scene)</source>
        <translation>Μετακίνηση της προβολής (σκηνή)</translation>
    </message>
    <message>
        <source>[ / ]</source>
        <translation>[ / ]</translation>
    </message>
    <message>
        <source>The previous / next receiver (scene)</source>
        <translation>Ο προηγούμενος / ο επόμενος δέκτης (σκηνή)</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Show or hide the rays of the chosen receiver (scene)</source>
        <translation>Εμφάνιση ή απόκρυψη των ακτίνων του επιλεγμένου δέκτη (σκηνή)</translation>
    </message>
    <message>
        <source>← / →</source>
        <translation>← / →</translation>
    </message>
    <message>
        <source>Move the receiver, Shift for whole receivers (travel-time graph)</source>
        <translation>Μετακίνηση του δέκτη, με Shift κατά ολόκληρους δέκτες (γράφημα χρόνων διαδρομής)</translation>
    </message>
    <message>
        <source>Page Up / Page Down</source>
        <translation>Page Up / Page Down</translation>
    </message>
    <message>
        <source>Select the previous / next boundary or speed (speed-depth graph)</source>
        <translation>Επιλογή του προηγούμενου / επόμενου ορίου ή ταχύτητας (γράφημα ταχύτητας-βάθους)</translation>
    </message>
    <message>
        <source>↑ / ↓, ← / →</source>
        <translation>↑ / ↓, ← / →</translation>
    </message>
    <message>
        <source>Move the selected boundary up / down, or its speed slower / faster; Shift for larger steps (speed-depth graph)</source>
        <translation>Μετακίνηση του επιλεγμένου ορίου πάνω / κάτω ή της επιλεγμένης ταχύτητας προς τα πιο αργά / πιο γρήγορα· με Shift μεγαλύτερα βήματα (γράφημα ταχύτητας-βάθους)</translation>
    </message>
    <message>
        <source>Undo a change of the ground</source>
        <translation>Αναίρεση μιας αλλαγής του εδάφους</translation>
    </message>
    <message>
        <source>Redo it</source>
        <translation>Επανάληψη της αλλαγής</translation>
    </message>
    <message>
        <source>Save the graph that has the focus as PNG or SVG</source>
        <translation>Αποθήκευση του γραφήματος που έχει την εστίαση ως PNG ή SVG</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + υπογραμμισμένο γράμμα</translation>
    </message>
    <message>
        <source>Go to that control or menu</source>
        <translation>Μετάβαση σε εκείνο το στοιχείο ή μενού</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Κλείσιμο αυτού του παραθύρου</translation>
    </message>
    <message>
        <source>Distance x</source>
        <extracomment>Axis of the lab&apos;s graphs: distance along the surface.</extracomment>
        <translation>Απόσταση x</translation>
    </message>
    <message>
        <source>Depth</source>
        <extracomment>Axis of the speed-depth graph.</extracomment>
        <translation>Βάθος</translation>
    </message>
    <message>
        <source>Arrival time T</source>
        <extracomment>Axis of the travel-time graph.</extracomment>
        <translation>Χρόνος άφιξης T</translation>
    </message>
    <message>
        <source>Reduced time T − |x − xs| / v, v = </source>
        <extracomment>Axis of the travel-time graph with reduced time; the number v follows.</extracomment>
        <translation>Ανηγμένος χρόνος T − |x − xs| / v, v = </translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Axis of the speed-depth graph.</extracomment>
        <translation>Ταχύτητα</translation>
    </message>
    <message>
        <source>km</source>
        <extracomment>Unit of length of the Earth&apos;s grounds.</extracomment>
        <translation>km</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>Unit of time of the Earth&apos;s grounds.</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>km/s</source>
        <extracomment>Unit of speed of the Earth&apos;s grounds.</extracomment>
        <translation>km/s</translation>
    </message>
    <message>
        <source>First arrivals (thick)</source>
        <extracomment>Legend of the lab&apos;s pictures: the thick line is the first arrival.</extracomment>
        <translation>Πρώτες αφίξεις (παχιά γραμμή)</translation>
    </message>
    <message>
        <source>xc</source>
        <extracomment>Short mark of a critical distance on the travel-time graph; the interface&apos;s number follows.</extracomment>
        <translation>xc</translation>
    </message>
    <message>
        <source>xx</source>
        <extracomment>Short mark of a crossover distance on the travel-time graph; the interface&apos;s number follows.</extracomment>
        <translation>xx</translation>
    </message>
    <message>
        <source>ti</source>
        <extracomment>Short mark of an intercept time on the travel-time graph; the interface&apos;s number follows.</extracomment>
        <translation>ti</translation>
    </message>
    <message>
        <source>Direct wave</source>
        <extracomment>A wave of the ground lab: straight (or turning) from the source.</extracomment>
        <translation>Απευθείας κύμα</translation>
    </message>
    <message>
        <source>Reflected from interface %1</source>
        <extracomment>A wave of the ground lab; %1 is the interface&apos;s number, 1 the shallowest.</extracomment>
        <translation>Ανάκλαση στη διεπιφάνεια %1</translation>
    </message>
    <message>
        <source>Head wave along interface %1</source>
        <extracomment>A wave of the ground lab; %1 is the interface&apos;s number, 1 the shallowest.</extracomment>
        <translation>Κύμα κεφαλής κατά μήκος της διεπιφάνειας %1</translation>
    </message>
    <message>
        <source>%1 km</source>
        <extracomment>A length with its unit in the ground lab&apos;s readouts.</extracomment>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A time with its unit in the ground lab&apos;s readouts.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 km/s</source>
        <extracomment>A speed with its unit in the ground lab&apos;s readouts.</extracomment>
        <translation>%1 km/s</translation>
    </message>
    <message>
        <source>Ground lab</source>
        <extracomment>Title of the window where a ground of layers is built and its waves watched.</extracomment>
        <translation>Εργαστήριο εδάφους</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <extracomment>Menu of the ready-made grounds.</extracomment>
        <translation>Έτοιμα &amp;εδάφη</translation>
    </message>
    <message>
        <source>The lesson&apos;s gradient</source>
        <extracomment>A preset ground: the lesson&apos;s medium and source.</extracomment>
        <translation>Η κλίση ταχύτητας του μαθήματος</translation>
    </message>
    <message>
        <source>A layer over a half-space</source>
        <extracomment>A preset ground: one layer of speed 5 over a half-space of speed 8.</extracomment>
        <translation>Ένα στρώμα πάνω από ημιχώρο</translation>
    </message>
    <message>
        <source>Crust and mantle</source>
        <extracomment>A preset ground: the Earth&apos;s crust over the mantle, a shot at the surface.</extracomment>
        <translation>Φλοιός και μανδύας</translation>
    </message>
    <message>
        <source>Crust and mantle: an earthquake at 10 km</source>
        <extracomment>A preset ground: the same, the source an earthquake 10 km deep.</extracomment>
        <translation>Φλοιός και μανδύας: σεισμός σε βάθος 10 km</translation>
    </message>
    <message>
        <source>Three layers</source>
        <extracomment>A preset ground.</extracomment>
        <translation>Τρία στρώματα</translation>
    </message>
    <message>
        <source>A slow layer hidden under a fast one</source>
        <extracomment>A preset ground: the hidden-layer problem.</extracomment>
        <translation>Ένα αργό στρώμα κρυμμένο κάτω από ένα γρήγορο</translation>
    </message>
    <message>
        <source>A speed that grows with depth under a layer</source>
        <extracomment>A preset ground.</extracomment>
        <translation>Ταχύτητα που αυξάνει με το βάθος κάτω από ένα στρώμα</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu with undo and redo.</extracomment>
        <translation>Επε&amp;ξεργασία</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Undo a change of the ground.</extracomment>
        <translation>&amp;Αναίρεση</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Redo a change of the ground.</extracomment>
        <translation>Ε&amp;πανάληψη</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu of help.</extracomment>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;Keys and help</source>
        <extracomment>Opens the help on the keys of the lab.</extracomment>
        <translation>&amp;Πλήκτρα και βοήθεια</translation>
    </message>
    <message>
        <source>Ra&amp;ys to the receiver at</source>
        <extracomment>Check box: draw the rays from the source to the chosen receiver.</extracomment>
        <translation>&amp;Ακτίνες προς τον δέκτη στο</translation>
    </message>
    <message>
        <source>Show the rays to the chosen receiver</source>
        <translation>Εμφάνιση των ακτίνων προς τον επιλεγμένο δέκτη</translation>
    </message>
    <message>
        <source>Place of the chosen receiver along the surface</source>
        <extracomment>Spoken name of the number box of the chosen receiver&apos;s place.</extracomment>
        <translation>Θέση του επιλεγμένου δέκτη κατά μήκος της επιφάνειας</translation>
    </message>
    <message>
        <source>The receiver whose rays are drawn and whose times are read; also the graph&apos;s cursor</source>
        <translation>Ο δέκτης του οποίου σχεδιάζονται οι ακτίνες και διαβάζονται οι χρόνοι· είναι και ο δρομέας του γραφήματος</translation>
    </message>
    <message>
        <source>Re&amp;duced time, v =</source>
        <translation>Ανη&amp;γμένος χρόνος, v =</translation>
    </message>
    <message>
        <source>Show the reduced time T minus distance over v</source>
        <translation>Εμφάνιση του ανηγμένου χρόνου: T μείον απόσταση διά v</translation>
    </message>
    <message>
        <source>Plots T − |x − xs| / v instead of T: a wave of apparent speed v becomes level</source>
        <translation>Σχεδιάζει T − |x − xs| / v αντί για T: ένα κύμα φαινόμενης ταχύτητας v γίνεται οριζόντιο</translation>
    </message>
    <message>
        <source>Speed v of the reduced time</source>
        <translation>Ταχύτητα v του ανηγμένου χρόνου</translation>
    </message>
    <message>
        <source>Scene of the layers and the wave fronts</source>
        <extracomment>Spoken name of the lab&apos;s scene.</extracomment>
        <translation>Σκηνή των στρωμάτων και των μετώπων κύματος</translation>
    </message>
    <message>
        <source>Wheel or + and − zoom, dragging moves the view; [ and ] choose a receiver</source>
        <translation>Ο τροχός ή τα + και − μεγεθύνουν, το σύρσιμο μετακινεί την προβολή· τα [ και ] επιλέγουν δέκτη</translation>
    </message>
    <message>
        <source>Travel-time graph of every wave</source>
        <extracomment>Name of the lab&apos;s travel-time graph.</extracomment>
        <translation>Γράφημα χρόνων διαδρομής όλων των κυμάτων</translation>
    </message>
    <message>
        <source>Click or use ← → to choose a receiver; Ctrl+S saves the graph</source>
        <translation>Κάντε κλικ ή χρησιμοποιήστε τα ← → για να επιλέξετε δέκτη· το Ctrl+S αποθηκεύει το γράφημα</translation>
    </message>
    <message>
        <source>Travel-time readout</source>
        <translation>Ενδείξεις χρόνων διαδρομής</translation>
    </message>
    <message>
        <source>&amp;Layers from the surface down</source>
        <extracomment>Label above the table of layers.</extracomment>
        <translation>&amp;Στρώματα από την επιφάνεια προς τα κάτω</translation>
    </message>
    <message>
        <source>Table of layers</source>
        <translation>Πίνακας στρωμάτων</translation>
    </message>
    <message>
        <source>Thickness</source>
        <extracomment>Column of the table of layers.</extracomment>
        <translation>Πάχος</translation>
    </message>
    <message>
        <source>Speed at top</source>
        <extracomment>Column of the table of layers.</extracomment>
        <translation>Ταχύτητα στην κορυφή</translation>
    </message>
    <message>
        <source>Gradient</source>
        <extracomment>Column of the table of layers: change of speed per unit of depth.</extracomment>
        <translation>Κλίση ταχύτητας</translation>
    </message>
    <message>
        <source>&amp;Add layer</source>
        <extracomment>Button that adds a layer.</extracomment>
        <translation>Προσ&amp;θήκη στρώματος</translation>
    </message>
    <message>
        <source>Splits the selected layer in two; the half-space gives a new layer above it</source>
        <translation>Χωρίζει το επιλεγμένο στρώμα στα δύο· ο ημιχώρος δίνει ένα νέο στρώμα πάνω του</translation>
    </message>
    <message>
        <source>Re&amp;move layer</source>
        <extracomment>Button that removes a layer.</extracomment>
        <translation>Α&amp;φαίρεση στρώματος</translation>
    </message>
    <message>
        <source>Removes the selected layer; the one below takes its place</source>
        <translation>Αφαιρεί το επιλεγμένο στρώμα· το στρώμα από κάτω παίρνει τη θέση του</translation>
    </message>
    <message>
        <source>Source &amp;x</source>
        <translation>Πηγή &amp;x</translation>
    </message>
    <message>
        <source>Source&apos;s place along the surface</source>
        <translation>Θέση της πηγής κατά μήκος της επιφάνειας</translation>
    </message>
    <message>
        <source>Source dep&amp;th</source>
        <translation>Βάθος π&amp;ηγής</translation>
    </message>
    <message>
        <source>Source&apos;s depth; 0 is a shot at the surface</source>
        <translation>Βάθος της πηγής· 0 σημαίνει έκρηξη στην επιφάνεια</translation>
    </message>
    <message>
        <source>Speed against depth (drag a boundary or a speed)</source>
        <extracomment>Label above the speed-depth graph that edits the ground.</extracomment>
        <translation>Ταχύτητα ως προς το βάθος (σύρετε ένα όριο ή μια ταχύτητα)</translation>
    </message>
    <message>
        <source>Speed-depth graph, editable</source>
        <translation>Γράφημα ταχύτητας-βάθους, επεξεργάσιμο</translation>
    </message>
    <message>
        <source>Drag a boundary up or down or a speed sideways; Page Up and Page Down select one, the arrows move it</source>
        <translation>Σύρετε ένα όριο πάνω ή κάτω ή μια ταχύτητα πλάγια· τα Page Up και Page Down επιλέγουν, τα βέλη μετακινούν</translation>
    </message>
    <message>
        <source>&amp;Colour the ground by first-arrival time</source>
        <translation>&amp;Χρωματισμός του εδάφους κατά τον χρόνο πρώτης άφιξης</translation>
    </message>
    <message>
        <source>Where the first wave has been by now, from a grid solution that knows nothing of rays</source>
        <translation>Πού έχει φτάσει ως τώρα το πρώτο κύμα, από λύση σε πλέγμα που δεν γνωρίζει τίποτα για ακτίνες</translation>
    </message>
    <message>
        <source>The ground</source>
        <extracomment>Title of the dock with the table of layers and the speed-depth graph.</extracomment>
        <translation>Το έδαφος</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Μήνυμα</translation>
    </message>
    <message>
        <source>%1 growing by %2 km/s per km</source>
        <extracomment>Part of the ground&apos;s spoken summary: %1 a speed, %2 how much it grows per km of depth.</extracomment>
        <translation>%1 που αυξάνει κατά %2 km/s ανά km</translation>
    </message>
    <message>
        <source>%1 growing by %2 per unit of depth</source>
        <extracomment>Part of the ground&apos;s spoken summary: %1 a speed, %2 how much it grows per unit of depth.</extracomment>
        <translation>%1 που αυξάνει κατά %2 ανά μονάδα βάθους</translation>
    </message>
    <message>
        <source>%1 falling by %2 km/s per km</source>
        <extracomment>Part of the ground&apos;s spoken summary: %1 a speed, %2 how much it falls per km of depth.</extracomment>
        <translation>%1 που μειώνεται κατά %2 km/s ανά km</translation>
    </message>
    <message>
        <source>%1 falling by %2 per unit of depth</source>
        <extracomment>Part of the ground&apos;s spoken summary: %1 a speed, %2 how much it falls per unit of depth.</extracomment>
        <translation>%1 που μειώνεται κατά %2 ανά μονάδα βάθους</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>Part of the ground&apos;s spoken summary: %1 a speed, %2 a thickness.</extracomment>
        <translation>%1 για %2</translation>
    </message>
    <message>
        <source>then %1 below</source>
        <extracomment>The last part of the ground&apos;s spoken summary: %1 the half-space&apos;s speed.</extracomment>
        <translation>έπειτα %1 από κάτω</translation>
    </message>
    <message>
        <source>%1 everywhere</source>
        <extracomment>The ground&apos;s spoken summary when it is one half-space: %1 its speed.</extracomment>
        <translation>%1 παντού</translation>
    </message>
    <message>
        <source>One layer: %1</source>
        <extracomment>The ground&apos;s spoken summary when it has one layer: %1 says what it is.</extracomment>
        <translation>Ένα στρώμα: %1</translation>
    </message>
    <message>
        <source>%1 layers: %2</source>
        <extracomment>The ground&apos;s spoken summary: %1 the count of layers (2 or more), %2 the layers one by one.</extracomment>
        <translation>%1 στρώματα: %2</translation>
    </message>
    <message>
        <source>The ground needs at least one layer.</source>
        <extracomment>Refusal of a change of the ground.</extracomment>
        <translation>Το έδαφος χρειάζεται τουλάχιστον ένα στρώμα.</translation>
    </message>
    <message>
        <source>A ground has at most %1 layers.</source>
        <extracomment>Refusal of a change of the ground; %1 is the largest count of layers.</extracomment>
        <translation>Ένα έδαφος έχει το πολύ %1 στρώματα.</translation>
    </message>
    <message>
        <source>Layer %1: every number must be finite.</source>
        <extracomment>Refusal of a change of the ground; %1 is the layer&apos;s number.</extracomment>
        <translation>Στρώμα %1: κάθε αριθμός πρέπει να είναι πεπερασμένος.</translation>
    </message>
    <message>
        <source>Layer %1: a thickness must be above 0.</source>
        <extracomment>Refusal of a change of the ground; %1 is the layer&apos;s number.</extracomment>
        <translation>Στρώμα %1: το πάχος πρέπει να είναι πάνω από 0.</translation>
    </message>
    <message>
        <source>Layer %1: the speed at its top must be above 0.</source>
        <extracomment>Refusal of a change of the ground; %1 is the layer&apos;s number.</extracomment>
        <translation>Στρώμα %1: η ταχύτητα στην κορυφή του πρέπει να είναι πάνω από 0.</translation>
    </message>
    <message>
        <source>Layer %1: its speed would fall to 0 or below before its base.</source>
        <extracomment>Refusal of a change of the ground; %1 is the layer&apos;s number.</extracomment>
        <translation>Στρώμα %1: η ταχύτητά του θα έπεφτε στο 0 ή κάτω από αυτό πριν από τη βάση του.</translation>
    </message>
    <message>
        <source>The source must be at the surface or below it.</source>
        <extracomment>Refusal of a change of the source.</extracomment>
        <translation>Η πηγή πρέπει να βρίσκεται στην επιφάνεια ή κάτω από αυτήν.</translation>
    </message>
    <message>
        <source>The speed where the source is must be above 0.</source>
        <extracomment>Refusal of a change of the ground or the source.</extracomment>
        <translation>Η ταχύτητα στη θέση της πηγής πρέπει να είναι πάνω από 0.</translation>
    </message>
    <message>
        <source>The ground cannot be read.</source>
        <translation>Το έδαφος δεν μπορεί να διαβαστεί.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <extracomment>Added to every refusal of a change of the ground.</extracomment>
        <translation>Δεν άλλαξε τίποτα.</translation>
    </message>
    <message>
        <source>The box is empty. Type a number, such as 5 or %1. Nothing was changed.</source>
        <extracomment>Refusal of an empty cell or box of the ground lab.</extracomment>
        <translation>Το πεδίο είναι κενό. Πληκτρολογήστε έναν αριθμό, όπως 5 ή %1. Δεν άλλαξε τίποτα.</translation>
    </message>
    <message>
        <source>“%1” is not a number. Type a number, such as 5 or %2. Nothing was changed.</source>
        <extracomment>Refusal of a cell or box of the ground lab; %1 is what was typed.</extracomment>
        <translation>Το «%1» δεν είναι αριθμός. Πληκτρολογήστε έναν αριθμό, όπως 5 ή %2. Δεν άλλαξε τίποτα.</translation>
    </message>
    <message>
        <source>Load %1</source>
        <extracomment>Undo text of loading a preset; %1 is its name.</extracomment>
        <translation>Φόρτωση: %1</translation>
    </message>
    <message>
        <source>Edit layer %1</source>
        <extracomment>Undo text of typing a number into the table of layers; %1 is the layer&apos;s number.</extracomment>
        <translation>Αλλαγή του στρώματος %1</translation>
    </message>
    <message>
        <source>Move the source</source>
        <extracomment>Undo text of moving the source.</extracomment>
        <translation>Μετακίνηση της πηγής</translation>
    </message>
    <message>
        <source>Add a layer</source>
        <extracomment>Undo text of adding a layer.</extracomment>
        <translation>Προσθήκη στρώματος</translation>
    </message>
    <message>
        <source>Remove a layer</source>
        <extracomment>Undo text of removing a layer.</extracomment>
        <translation>Αφαίρεση στρώματος</translation>
    </message>
    <message>
        <source>Move boundary %1</source>
        <extracomment>Undo text of moving a boundary; %1 is the interface&apos;s number.</extracomment>
        <translation>Μετακίνηση του ορίου %1</translation>
    </message>
    <message>
        <source>Change the speed of layer %1</source>
        <extracomment>Undo text of changing a layer&apos;s speed; %1 is the layer&apos;s number.</extracomment>
        <translation>Αλλαγή της ταχύτητας του στρώματος %1</translation>
    </message>
    <message>
        <source>half-space</source>
        <extracomment>The last layer&apos;s thickness in the table: it goes on for ever.</extracomment>
        <translation>ημιχώρος</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <extracomment>Row header of the table of layers; %1 is the layer&apos;s number.</extracomment>
        <translation>Στρώμα %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>One wave&apos;s arrival in the readout: %1 the wave, %2 its time.</extracomment>
        <translation>%1 στο %2</translation>
    </message>
    <message>
        <source>Receiver at x = %1: no wave arrives.</source>
        <extracomment>Readout of a receiver that no wave reaches; %1 is its place.</extracomment>
        <translation>Δέκτης στο x = %1: δεν φτάνει κανένα κύμα.</translation>
    </message>
    <message>
        <source>Receiver at x = %1, first to last: %2.</source>
        <extracomment>Readout of the chosen receiver: %1 its place, %2 the waves in order of arrival.</extracomment>
        <translation>Δέκτης στο x = %1, από το πρώτο στο τελευταίο: %2.</translation>
    </message>
    <message>
        <source>Interface %1 at depth %2: critical distance %3, crossover distance %4, intercept time %5.</source>
        <extracomment>Readout of one interface: %1 its number, %2 its depth, %3 the critical distance, %4 the crossover distance, %5 the intercept time.</extracomment>
        <translation>Διεπιφάνεια %1 σε βάθος %2: κρίσιμη απόσταση %3, απόσταση διασταύρωσης %4, χρόνος τομής %5.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>καμία</translation>
    </message>
    <message>
        <source>none (never first)</source>
        <translation>καμία (ποτέ πρώτο)</translation>
    </message>
    <message>
        <source>Interface %1 at depth %2: no head wave, the speed below is not faster than every speed above; the travel times do not show this layer.</source>
        <extracomment>Readout of an interface without a head wave; %1 its number, %2 its depth.</extracomment>
        <translation>Διεπιφάνεια %1 σε βάθος %2: χωρίς κύμα κεφαλής, η ταχύτητα από κάτω δεν είναι μεγαλύτερη από κάθε ταχύτητα από πάνω· οι χρόνοι διαδρομής δεν δείχνουν αυτό το στρώμα.</translation>
    </message>
    <message>
        <source>Arrival times of every wave from x = %1 to %2, first arrivals thick. </source>
        <translation>Χρόνοι άφιξης όλων των κυμάτων από x = %1 έως %2, οι πρώτες αφίξεις με παχιά γραμμή. </translation>
    </message>
    <message>
        <source>Source at x = %1, depth %2; time %3.</source>
        <extracomment>Spoken description of the lab&apos;s scene: %1 the source&apos;s place, %2 its depth, %3 the time.</extracomment>
        <translation>Πηγή στο x = %1, βάθος %2· χρόνος %3.</translation>
    </message>
    <message>
        <source>No front is under the ground now.</source>
        <extracomment>Spoken description of the lab&apos;s scene when no front is under the ground.</extracomment>
        <translation>Κανένα μέτωπο δεν βρίσκεται τώρα κάτω από το έδαφος.</translation>
    </message>
    <message>
        <source>Fronts under the ground: %1.</source>
        <extracomment>Spoken description of the lab&apos;s scene: %1 lists the waves.</extracomment>
        <translation>Μέτωπα κάτω από το έδαφος: %1.</translation>
    </message>
    <message>
        <source>The rays to the receiver at x = %1 are drawn.</source>
        <extracomment>Spoken description of the lab&apos;s scene: %1 is the receiver&apos;s place.</extracomment>
        <translation>Σχεδιάζονται οι ακτίνες προς τον δέκτη στο x = %1.</translation>
    </message>
    <message>
        <source>Selected: boundary %1 at depth %2.</source>
        <extracomment>Spoken description of the speed-depth graph: %1 the boundary&apos;s number, %2 its depth.</extracomment>
        <translation>Επιλεγμένο: το όριο %1 σε βάθος %2.</translation>
    </message>
    <message>
        <source>Selected: the speed of layer %1, %2.</source>
        <extracomment>Spoken description of the speed-depth graph: %1 the layer&apos;s number, %2 its speed.</extracomment>
        <translation>Επιλεγμένη: η ταχύτητα του στρώματος %1, %2.</translation>
    </message>
    <message>
        <source>Open a SEG-Y record in the record section</source>
        <translation>Άνοιγμα καταγραφής SEG-Y στην τομή καταγραφών</translation>
    </message>
    <message>
        <source>Rec&amp;ord</source>
        <extracomment>Menu of the record section.</extracomment>
        <translation>&amp;Καταγραφή</translation>
    </message>
    <message>
        <source>&amp;Open SEG-Y…</source>
        <extracomment>Opens a SEG-Y file in the record section.</extracomment>
        <translation>Ά&amp;νοιγμα SEG-Y…</translation>
    </message>
    <message>
        <source>Speed against depth: the ground found from the picks</source>
        <extracomment>Label above the speed-depth graph while the ground is hidden.</extracomment>
        <translation>Ταχύτητα ως προς το βάθος: το έδαφος που βρέθηκε από τις αναγνώσεις</translation>
    </message>
    <message>
        <source>Travel-time graph of the picks; the ground is hidden.</source>
        <extracomment>Spoken summary of the travel-time graph; %1 and %2 are the ends of the receivers&apos; stretch. Spoken summary of the travel-time graph while the ground is hidden.</extracomment>
        <translation>Διάγραμμα χρόνων διαδρομής των αναγνώσεων· το έδαφος είναι κρυμμένο.</translation>
    </message>
    <message>
        <source>Fitted lines</source>
        <extracomment>Legend of the travel-time graph: the straight lines fitted to the picks.</extracomment>
        <translation>Προσαρμοσμένες ευθείες</translation>
    </message>
    <message>
        <source>Fitted gradient</source>
        <extracomment>Legend of the travel-time graph: the times of the gradient fitted to the picks.
----------
Legend of the speed-depth graph: the speed growing with depth fitted to the picks.</extracomment>
        <translation>Προσαρμοσμένη βαθμίδα</translation>
    </message>
    <message>
        <source>Picks</source>
        <extracomment>Legend of the travel-time graph: the first arrivals picked on the record.</extracomment>
        <translation>Αναγνώσεις</translation>
    </message>
    <message>
        <source>Fitted layers</source>
        <extracomment>Legend of the speed-depth graph: the layers found from the fitted lines.</extracomment>
        <translation>Προσαρμοσμένα στρώματα</translation>
    </message>
    <message>
        <source>Herglotz–Wiechert</source>
        <extracomment>Legend of the speed-depth graph: the speeds found by the Herglotz-Wiechert inversion.</extracomment>
        <translation>Herglotz–Wiechert</translation>
    </message>
    <message>
        <source>Open a lesson</source>
        <translation>Άνοιγμα μαθήματος</translation>
    </message>
    <message>
        <source>Save the lesson</source>
        <translation>Αποθήκευση του μαθήματος</translation>
    </message>
    <message>
        <source>The ground is hidden until it is revealed.</source>
        <extracomment>Spoken description of the lab&apos;s scene and speed-depth graph while the ground is hidden.</extracomment>
        <translation>Το έδαφος είναι κρυμμένο ώσπου να αποκαλυφθεί.</translation>
    </message>
</context>
<context>
    <name>lab::RecordPanel</name>
    <message>
        <source>Picks (*.csv)</source>
        <extracomment>File dialog filter for first-arrival picks.</extracomment>
        <translation>Αναγνώσεις (*.csv)</translation>
    </message>
    <message>
        <source>Save picks</source>
        <extracomment>Title of the file dialog that saves the picks.</extracomment>
        <translation>Αποθήκευση αναγνώσεων</translation>
    </message>
    <message>
        <source>Open picks</source>
        <extracomment>Title of the file dialog that opens picks.</extracomment>
        <translation>Άνοιγμα αναγνώσεων</translation>
    </message>
    <message>
        <source>Distance x</source>
        <extracomment>Axis of the record section: distance along the surface.</extracomment>
        <translation>Απόσταση x</translation>
    </message>
    <message>
        <source>T − |x|/v</source>
        <extracomment>Axis of the record section: time, or reduced time.</extracomment>
        <translation>T − |x|/v</translation>
    </message>
    <message>
        <source>Time T</source>
        <translation>Χρόνος T</translation>
    </message>
    <message>
        <source>The automatic picker picked %1 of %2 traces.</source>
        <extracomment>Readout after the automatic picker ran.</extracomment>
        <translation>Η αυτόματη ανάγνωση βρήκε άφιξη σε %1 από %2 ίχνη.</translation>
    </message>
    <message>
        <source>The picks could not be saved to %1: %2</source>
        <extracomment>%1 a file, %2 why it could not be written.</extracomment>
        <translation>Οι αναγνώσεις δεν αποθηκεύτηκαν στο %1: %2</translation>
    </message>
    <message>
        <source>%1 picks saved to %2.</source>
        <extracomment>%1 how many picks, %2 the file.</extracomment>
        <translation>Αποθηκεύτηκαν %1 αναγνώσεις στο %2.</translation>
    </message>
    <message>
        <source>The picks could not be opened from %1: %2</source>
        <extracomment>%1 a file, %2 the system&apos;s reason.</extracomment>
        <translation>Οι αναγνώσεις δεν άνοιξαν από το %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a file of picks.</source>
        <extracomment>%1 a file.</extracomment>
        <translation>Το %1 είναι πολύ μεγάλο για αρχείο αναγνώσεων.</translation>
    </message>
    <message>
        <source>The picks in %1 were not read: %2</source>
        <extracomment>%1 a file, %2 the line that was wrong and why (English).</extracomment>
        <translation>Οι αναγνώσεις του %1 δεν διαβάστηκαν: %2</translation>
    </message>
    <message>
        <source>%1 picks opened from %2.</source>
        <extracomment>%1 how many picks, %2 the file.</extracomment>
        <translation>Ανοίχτηκαν %1 αναγνώσεις από το %2.</translation>
    </message>
    <message>
        <source>speed %1 growing by %2 per unit of depth</source>
        <extracomment>One layer of the true ground: %1 speed at its top, %2 its gradient.</extracomment>
        <translation>ταχύτητα %1 που αυξάνει κατά %2 ανά μονάδα βάθους</translation>
    </message>
    <message>
        <source>speed %1</source>
        <extracomment>One layer of the true ground: %1 its speed.</extracomment>
        <translation>ταχύτητα %1</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 a layer as above, %2 its thickness.</extracomment>
        <translation>%1 σε πάχος %2</translation>
    </message>
    <message>
        <source>True ground: %1.</source>
        <extracomment>The true ground, shown on Reveal; %1 its layers from the top.</extracomment>
        <translation>Αληθινό έδαφος: %1.</translation>
    </message>
    <message>
        <source>(true %1, off by %2 %)</source>
        <extracomment>After a fitted value on Reveal: %1 the true value, %2 the difference in percent.</extracomment>
        <translation>(αληθινή τιμή %1, απόκλιση %2 %)</translation>
    </message>
    <message>
        <source>No lines fitted: %1</source>
        <extracomment>%1 why the fit could not be made (English).</extracomment>
        <translation>Δεν προσαρμόστηκαν ευθείες: %1</translation>
    </message>
    <message>
        <source>Straight lines (%1), rms misfit %2:</source>
        <extracomment>%1 how many straight lines, %2 the root mean square misfit.</extracomment>
        <translation>Ευθείες (%1), μέση τετραγωνική απόκλιση %2:</translation>
    </message>
    <message>
        <source>Bend %1 at x = %2</source>
        <extracomment>%1 the number of a bend in the fitted lines, %2 its distance.</extracomment>
        <translation>Καμπή %1 στο x = %2</translation>
    </message>
    <message>
        <source>No gradient fitted: %1</source>
        <extracomment>%1 why the fit could not be made (English).</extracomment>
        <translation>Δεν προσαρμόστηκε βαθμίδα: %1</translation>
    </message>
    <message>
        <source>Speed growing with depth, rms misfit %1:</source>
        <extracomment>%1 the root mean square misfit.</extracomment>
        <translation>Ταχύτητα που αυξάνει με το βάθος, μέση τετραγωνική απόκλιση %1:</translation>
    </message>
    <message>
        <source>v0 = %1</source>
        <extracomment>The fitted speed at the surface.</extracomment>
        <translation>v0 = %1</translation>
    </message>
    <message>
        <source>k = %1</source>
        <extracomment>The fitted gradient of the speed.</extracomment>
        <translation>k = %1</translation>
    </message>
    <message>
        <source>No inversion: %1</source>
        <extracomment>%1 why the inversion could not be made (English).</extracomment>
        <translation>Δεν έγινε αντιστροφή: %1</translation>
    </message>
    <message>
        <source>Herglotz–Wiechert, smoothing %1 (depth: speed):</source>
        <extracomment>%1 the smoothing used.</extracomment>
        <translation>Herglotz–Wiechert, εξομάλυνση %1 (βάθος: ταχύτητα):</translation>
    </message>
    <message>
        <source>%1 traces, no first arrivals picked yet</source>
        <extracomment>Spoken summary of the record: %1 how many traces.</extracomment>
        <translation>%1 ίχνη, καμία πρώτη άφιξη δεν έχει αναγνωστεί ακόμη</translation>
    </message>
    <message>
        <source>%1 traces, first arrivals from %2 to %3</source>
        <extracomment>Spoken summary of the record: %1 how many traces, %2 and %3 the earliest and latest pick.</extracomment>
        <translation>%1 ίχνη, πρώτες αφίξεις από %2 έως %3</translation>
    </message>
    <message>
        <source>Trace %1 at x = %2, mark at %3</source>
        <extracomment>Where the keyboard is on the record: %1 the trace&apos;s number, %2 its receiver, %3 the mark&apos;s time.</extracomment>
        <translation>Ίχνος %1 στο x = %2, σημάδι στο %3</translation>
    </message>
    <message>
        <source>picked at %1</source>
        <extracomment>The current trace&apos;s pick: %1 its time.</extracomment>
        <translation>ανάγνωση στο %1</translation>
    </message>
    <message>
        <source>Record section</source>
        <extracomment>Screen-reader name of the record section.
----------
Title of the lab&apos;s dock that holds the record section.</extracomment>
        <translation>Τομή καταγραφών</translation>
    </message>
    <message>
        <source>&amp;Gain:</source>
        <extracomment>Label of the gain choice of the record section.</extracomment>
        <translation>&amp;Ενίσχυση:</translation>
    </message>
    <message>
        <source>True amplitude</source>
        <extracomment>Gain: the amplitudes as computed.</extracomment>
        <translation>Αληθινό πλάτος</translation>
    </message>
    <message>
        <source>Each trace to its maximum</source>
        <extracomment>Gain: each trace scaled to its own largest swing.</extracomment>
        <translation>Κάθε ίχνος ως το μέγιστό του</translation>
    </message>
    <message>
        <source>Automatic gain control</source>
        <extracomment>Gain: automatic gain control.</extracomment>
        <translation>Αυτόματος έλεγχος ενίσχυσης</translation>
    </message>
    <message>
        <source>Time &amp;up</source>
        <extracomment>Draw time running up the record instead of down.</extracomment>
        <translation>Ο &amp;χρόνος προς τα πάνω</translation>
    </message>
    <message>
        <source>Reduced, &amp;speed</source>
        <extracomment>Reduce the record&apos;s time by a speed.</extracomment>
        <translation>Ανηγμένος, &amp;ταχύτητα</translation>
    </message>
    <message>
        <source>Reduction speed</source>
        <extracomment>Screen-reader name of the speed that reduces the record&apos;s time.</extracomment>
        <translation>Ταχύτητα αναγωγής</translation>
    </message>
    <message>
        <source>&amp;Picker:</source>
        <extracomment>Label of the automatic picker&apos;s method.</extracomment>
        <translation>&amp;Μέθοδος ανάγνωσης:</translation>
    </message>
    <message>
        <source>STA/LTA ratio</source>
        <extracomment>Picker method: short-term over long-term average.</extracomment>
        <translation>Λόγος STA/LTA</translation>
    </message>
    <message>
        <source>Energy threshold</source>
        <extracomment>Picker method: a threshold of the trace&apos;s energy.</extracomment>
        <translation>Κατώφλι ενέργειας</translation>
    </message>
    <message>
        <source>Picker setting: the ratio, or the fraction of the largest energy</source>
        <extracomment>Screen-reader name of the picker&apos;s setting.</extracomment>
        <translation>Ρύθμιση ανάγνωσης: ο λόγος ή το κλάσμα της μέγιστης ενέργειας</translation>
    </message>
    <message>
        <source>&amp;Auto pick</source>
        <extracomment>Button: pick every trace automatically.</extracomment>
        <translation>&amp;Αυτόματη ανάγνωση</translation>
    </message>
    <message>
        <source>Save picks…</source>
        <extracomment>Button: save the picks as CSV.</extracomment>
        <translation>Αποθήκευση αναγνώσεων…</translation>
    </message>
    <message>
        <source>Open picks…</source>
        <extracomment>Button: open picks from CSV.</extracomment>
        <translation>Άνοιγμα αναγνώσεων…</translation>
    </message>
    <message>
        <source>Li&amp;nes:</source>
        <extracomment>Label of the number of straight lines to fit.</extracomment>
        <translation>Ευ&amp;θείες:</translation>
    </message>
    <message>
        <source>&amp;Fit lines</source>
        <extracomment>Button: fit straight lines to the picks.</extracomment>
        <translation>&amp;Προσαρμογή ευθειών</translation>
    </message>
    <message>
        <source>Fit a gra&amp;dient</source>
        <extracomment>Button: fit a ground whose speed grows with depth.</extracomment>
        <translation>Προσαρμογή &amp;βαθμίδας</translation>
    </message>
    <message>
        <source>S&amp;moothing:</source>
        <extracomment>Label of the inversion&apos;s smoothing.</extracomment>
        <translation>Ε&amp;ξομάλυνση:</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <extracomment>Button: Herglotz-Wiechert inversion of the picks.</extracomment>
        <translation>Α&amp;ντιστροφή</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <extracomment>Button that hides the layers (unchecked) or shows them again (checked).</extracomment>
        <translation>Απο&amp;κάλυψη</translation>
    </message>
    <message>
        <source>&amp;Hide the ground</source>
        <translation>Από&amp;κρυψη του εδάφους</translation>
    </message>
    <message>
        <source>Results of the fits</source>
        <extracomment>Screen-reader name of the fits&apos; readout.</extracomment>
        <translation>Αποτελέσματα των προσαρμογών</translation>
    </message>
    <message>
        <source>Open a SEG-Y record</source>
        <extracomment>Title of the file dialog that opens a SEG-Y record.</extracomment>
        <translation>Άνοιγμα καταγραφής SEG-Y</translation>
    </message>
    <message>
        <source>SEG-Y records (*.sgy *.segy *.SGY *.SEGY);;All files (*)</source>
        <extracomment>File dialog filter for SEG-Y records.</extracomment>
        <translation>Καταγραφές SEG-Y (*.sgy *.segy *.SGY *.SEGY);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>The record could not be opened from %1: %2</source>
        <extracomment>%1 a file, %2 the system&apos;s reason.</extracomment>
        <translation>Η καταγραφή δεν άνοιξε από το %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large to open as a record.</source>
        <extracomment>%1 a file.</extracomment>
        <translation>Το %1 είναι πολύ μεγάλο για να ανοίξει ως καταγραφή.</translation>
    </message>
    <message>
        <source>%1 was not read as SEG-Y: %2</source>
        <extracomment>%1 a file, %2 what is wrong with it (English).</extracomment>
        <translation>Το %1 δεν διαβάστηκε ως SEG-Y: %2</translation>
    </message>
    <message>
        <source>%1 traces of %2 samples opened from %3.</source>
        <extracomment>%1 how many traces, %2 samples per trace, %3 the file.</extracomment>
        <translation>Ανοίχτηκαν %1 ίχνη των %2 δειγμάτων από το %3.</translation>
    </message>
    <message>
        <source>%1 traces of %2 samples opened from %3. The file does not give the receivers&apos; places: the traces are numbered 1, 2, 3, … along the surface.</source>
        <extracomment>%1 how many traces, %2 samples per trace, %3 the file.</extracomment>
        <translation>Ανοίχτηκαν %1 ίχνη των %2 δειγμάτων από το %3. Το αρχείο δεν δίνει τις θέσεις των δεκτών: τα ίχνη αριθμούνται 1, 2, 3, … κατά μήκος της επιφάνειας.</translation>
    </message>
    <message>
        <source>Pea&amp;k frequency:</source>
        <extracomment>Label of the wavelet&apos;s peak frequency of the synthetic record.</extracomment>
        <translation>&amp;Συχνότητα κορυφής:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>Shown in the peak frequency box at 0: one period every 20 samples.</extracomment>
        <translation>Αυτόματη</translation>
    </message>
    <message>
        <source>Peak frequency of the source&apos;s wavelet; 0 chooses one</source>
        <extracomment>Screen-reader name of the wavelet&apos;s peak frequency box.</extracomment>
        <translation>Συχνότητα κορυφής του κυματιδίου της πηγής· το 0 την επιλέγει αυτόματα</translation>
    </message>
    <message>
        <source>Noise le&amp;vel:</source>
        <extracomment>Label of the noise added to the synthetic record.</extracomment>
        <translation>Στάθμη θο&amp;ρύβου:</translation>
    </message>
    <message>
        <source>Noise level: its standard deviation over the record&apos;s largest amplitude</source>
        <extracomment>Screen-reader name of the noise box.</extracomment>
        <translation>Στάθμη θορύβου: η τυπική απόκλισή του προς το μεγαλύτερο πλάτος της καταγραφής</translation>
    </message>
    <message>
        <source>Seed:</source>
        <extracomment>Label of the seed of the record&apos;s noise.</extracomment>
        <translation>Σπόρος:</translation>
    </message>
    <message>
        <source>Seed of the noise: the same seed gives the same noise</source>
        <extracomment>Screen-reader name of the noise&apos;s seed.</extracomment>
        <translation>Σπόρος του θορύβου: ο ίδιος σπόρος δίνει τον ίδιο θόρυβο</translation>
    </message>
    <message>
        <source>Receivers&apos; places</source>
        <extracomment>Title of the questions asked when a SEG-Y file does not give the receivers&apos; places.</extracomment>
        <translation>Θέσεις των δεκτών</translation>
    </message>
    <message>
        <source>The file does not give the receivers&apos; places. Place of the first one:</source>
        <extracomment>Asked when a SEG-Y file does not give the receivers&apos; places.</extracomment>
        <translation>Το αρχείο δεν δίνει τις θέσεις των δεκτών. Θέση του πρώτου:</translation>
    </message>
    <message>
        <source>Distance from one receiver to the next:</source>
        <extracomment>Asked when a SEG-Y file does not give the receivers&apos; places.</extracomment>
        <translation>Απόσταση από έναν δέκτη στον επόμενο:</translation>
    </message>
    <message>
        <source>%1 traces of %2 samples opened from %3, the receivers placed from x = %4 every %5.</source>
        <extracomment>%1 how many traces, %2 samples per trace, %3 the file, %4 the first receiver&apos;s place, %5 the spacing.</extracomment>
        <translation>Άνοιξαν %1 ίχνη των %2 δειγμάτων από το %3, με τους δέκτες από x = %4 ανά %5.</translation>
    </message>
    <message>
        <source>The ground changed, so the record did: the fits were cleared. Pick again and fit again.</source>
        <extracomment>Readout when the ground or the source changed after a fit.</extracomment>
        <translation>Το έδαφος άλλαξε, άρα και η καταγραφή: οι προσαρμογές διαγράφηκαν. Επιλέξτε ξανά τις αφίξεις και προσαρμόστε ξανά.</translation>
    </message>
    <message>
        <source>Fitted. What the fit found stays hidden until the teacher reveals it: work out the speeds and depths from your lines.</source>
        <extracomment>Readout of the record section when a lesson hides what the fits found.</extracomment>
        <translation>Η προσαρμογή έγινε. Ό,τι βρήκε μένει κρυφό ώσπου να το αποκαλύψει ο καθηγητής: υπολογίστε τις ταχύτητες και τα βάθη από τις ευθείες σας.</translation>
    </message>
</context>
<context>
    <name>lessons::Worksheet</name>
    <message>
        <source>Coefficient %1, scale value %2, no rays</source>
        <extracomment>Printed under the simulation picture of a worksheet that has no rays. %1 is the speed coefficient, %2 the scale scroll bar&apos;s value (1 to 100).</extracomment>
        <translation>Συντελεστής %1, τιμή κλίμακας %2, χωρίς ακτίνες</translation>
    </message>
    <message>
        <source>Coefficient %1, scale value %2, launch angles %3</source>
        <extracomment>Printed under the simulation picture of a worksheet. %1 is the speed coefficient, %2 the scale scroll bar&apos;s value (1 to 100), %3 the launch angles of the rays in degrees, in the order they were given.</extracomment>
        <translation>Συντελεστής %1, τιμή κλίμακας %2, γωνίες εκτόξευσης %3</translation>
    </message>
    <message>
        <source>Distance along the ground x across, travel time t up</source>
        <extracomment>Printed under the empty travel-time graph of a worksheet: what its axes are.</extracomment>
        <translation>Απόσταση κατά μήκος του εδάφους x οριζόντια, χρόνος διαδρομής t κατακόρυφα</translation>
    </message>
    <message>
        <source>Receivers from x = %1 to %2 every %3; the source at x = %4, depth %5</source>
        <extracomment>Printed under the travel-time graph of a worksheet. %1 and %2 are the first and last receivers&apos; x, %3 the step between receivers, %4 the source&apos;s x and %5 its depth.</extracomment>
        <translation>Δέκτες από x = %1 έως %2 ανά %3· η πηγή στο x = %4, βάθος %5</translation>
    </message>
    <message>
        <source>ground %1</source>
        <extracomment>Added to the travel-time graph&apos;s parameters: the ground as the command line writes it, layers SPEED:THICKNESS joined by &apos;/&apos;, the last one a half-space.</extracomment>
        <translation>έδαφος %1</translation>
    </message>
    <message>
        <source>the red curve on the graph, through %1</source>
        <extracomment>The answer key&apos;s answer to a curve question: the true curve is drawn in red on the graph above it, %1 lists its points.</extracomment>
        <translation>η κόκκινη καμπύλη στο γράφημα, μέσα από τα σημεία %1</translation>
    </message>
    <message>
        <source>Answer key</source>
        <extracomment>The heading under the title of the answer key, the second PDF a worksheet is printed with.</extracomment>
        <translation>Κλειδί απαντήσεων</translation>
    </message>
    <message>
        <source>Answer:</source>
        <extracomment>Before the room for the student&apos;s answer on a worksheet, and before the true answer on the key.</extracomment>
        <translation>Απάντηση:</translation>
    </message>
    <message>
        <source>Draw your answer on the graph.</source>
        <extracomment>Under a curve question&apos;s graph on a worksheet.</extracomment>
        <translation>Σχεδιάστε την απάντησή σας στο γράφημα.</translation>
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
    <message>
        <source>A picture cannot be saved as %1: %2. Choose another name.</source>
        <extracomment>Shown when the chosen name cannot take a picture (a folder, a device, a pipe...). %1 is the file&apos;s path, %2 the reason. The Save dialog opens again afterwards.</extracomment>
        <translation>Δεν μπορεί να αποθηκευτεί εικόνα ως %1: %2. Επιλέξτε άλλο όνομα.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <extracomment>Asked before a picture replaces a file of the same name. %1 is the file&apos;s name.</extracomment>
        <translation>Το %1 υπάρχει ήδη. Να αντικατασταθεί;</translation>
    </message>
    <message>
        <source>Lessons (*.tellura)</source>
        <extracomment>The file type choice of the lesson dialogs (Ctrl+O, Ctrl+Shift+S); keep the pattern in brackets as it is.</extracomment>
        <translation>Μαθήματα (*.tellura)</translation>
    </message>
    <message>
        <source>Save the lesson</source>
        <extracomment>Title of the dialog that saves the windows&apos; state as a lesson (Ctrl+Shift+S in the simulation window).</extracomment>
        <translation>Αποθήκευση του μαθήματος</translation>
    </message>
    <message>
        <source>Open a lesson</source>
        <extracomment>Title of the dialog that opens a lesson (Ctrl+O in the simulation window).</extracomment>
        <translation>Άνοιγμα μαθήματος</translation>
    </message>
    <message>
        <source>The lesson %1 was not opened: %2</source>
        <extracomment>Shown when a lesson file cannot be opened; nothing changed. %1 is the file&apos;s name, %2 what is wrong with it, in English, as one line.</extracomment>
        <translation>Το μάθημα %1 δεν άνοιξε: %2</translation>
    </message>
    <message>
        <source>The lesson was not saved to %1: %2.</source>
        <extracomment>Shown when saving a lesson failed. %1 is the file&apos;s path, %2 the reason as the system gives it.</extracomment>
        <translation>Το μάθημα δεν αποθηκεύτηκε στο %1: %2.</translation>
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
<context>
    <name>views::LessonMenu</name>
    <message>
        <source>Lessons (*.tellura)</source>
        <extracomment>The file type choice of the lesson dialogs; keep the pattern in brackets as it is.</extracomment>
        <translation>Μαθήματα (*.tellura)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <extracomment>The file type choice of the worksheet dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>Έγγραφα PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Open a lesson</source>
        <extracomment>Title of the dialog that opens a lesson.</extracomment>
        <translation>Άνοιγμα μαθήματος</translation>
    </message>
    <message>
        <source>Save the lesson</source>
        <extracomment>Title of the dialog that saves this window&apos;s state as a lesson.</extracomment>
        <translation>Αποθήκευση του μαθήματος</translation>
    </message>
    <message>
        <source>Export the lesson for students</source>
        <extracomment>Title of the dialog that writes the copy of the lesson for students, without the answers.</extracomment>
        <translation>Εξαγωγή του μαθήματος για τους μαθητές</translation>
    </message>
    <message>
        <source>Export the worksheet</source>
        <extracomment>Title of the dialog that writes the lesson&apos;s worksheet as PDF; the answer key goes beside it.</extracomment>
        <translation>Εξαγωγή του φύλλου εργασίας</translation>
    </message>
    <message>
        <source>The lesson %1 was not opened: %2</source>
        <extracomment>Shown when a lesson file cannot be opened; nothing changed. %1 is the file&apos;s name, %2 what is wrong with it, in English, as one line.</extracomment>
        <translation>Το μάθημα %1 δεν άνοιξε: %2</translation>
    </message>
    <message>
        <source>%1 was not written: %2.</source>
        <extracomment>Shown when a lesson, its copy for students or its worksheet could not be written. %1 is the file&apos;s path, %2 the reason as the system gives it.</extracomment>
        <translation>Το %1 δεν γράφτηκε: %2.</translation>
    </message>
    <message>
        <source>Lesson</source>
        <extracomment>A menu of the explorer and of the ground lab: open, save and hand out lessons. No Alt letter: those of both windows are taken; the menu bar is reached with Alt alone.</extracomment>
        <translation>Μάθημα</translation>
    </message>
    <message>
        <source>&amp;Open lesson…</source>
        <extracomment>Opens a lesson file (.tellura) in this window.</extracomment>
        <translation>Ά&amp;νοιγμα μαθήματος…</translation>
    </message>
    <message>
        <source>&amp;Save lesson…</source>
        <extracomment>Saves this window&apos;s state, the lesson&apos;s questions and the answers as a lesson file.</extracomment>
        <translation>Α&amp;ποθήκευση μαθήματος…</translation>
    </message>
    <message>
        <source>Export for &amp;students…</source>
        <extracomment>Writes a copy of the lesson without the answers and without what is hidden.</extracomment>
        <translation>Εξαγωγή για &amp;μαθητές…</translation>
    </message>
    <message>
        <source>Export &amp;worksheet…</source>
        <extracomment>Writes the lesson&apos;s worksheet and its answer key as PDF.</extracomment>
        <translation>Εξαγωγή &amp;φύλλου εργασίας…</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <extracomment>A submenu of Help: the lessons that come with the program, by their titles.</extracomment>
        <translation>&amp;Μαθήματα</translation>
    </message>
</context>
<context>
    <name>views::LessonPanel</name>
    <message>
        <source>Revealing needs the teacher&apos;s lesson file: this copy for students holds no answers.</source>
        <extracomment>Shown when Reveal is pressed in the copy of a lesson made for students, which holds no answers.</extracomment>
        <translation>Η αποκάλυψη χρειάζεται το αρχείο μαθήματος του εκπαιδευτικού: αυτό το αντίγραφο για μαθητές δεν περιέχει απαντήσεις.</translation>
    </message>
    <message>
        <source>This question has no set answer.</source>
        <extracomment>Beside an answer once revealed, when the lesson gives no true answer to that question.</extracomment>
        <translation>Αυτή η ερώτηση δεν έχει ορισμένη απάντηση.</translation>
    </message>
    <message>
        <source>The answer: %1.</source>
        <extracomment>Beside an unanswered question once revealed. %1 is the true answer.</extracomment>
        <translation>Η απάντηση: %1.</translation>
    </message>
    <message>
        <source>The answer: %1. Yours is off by %2.</source>
        <extracomment>Beside an answer once revealed. %1 is the true answer, %2 how far the student&apos;s answer is from it.</extracomment>
        <translation>Η απάντηση: %1. Η δική σας απέχει κατά %2.</translation>
    </message>
    <message>
        <source>Lesson</source>
        <extracomment>Title of the side panel that shows a lesson&apos;s instructions and questions.</extracomment>
        <translation>Μάθημα</translation>
    </message>
    <message>
        <source>&amp;Reveal the answers</source>
        <extracomment>The button that shows the true answers beside the student&apos;s and locks the answers.</extracomment>
        <translation>Α&amp;ποκάλυψη των απαντήσεων</translation>
    </message>
    <message>
        <source>Sketch the curve on paper or on the worksheet.</source>
        <extracomment>Under a question that asks for a curve, which is drawn by hand.</extracomment>
        <translation>Σχεδιάστε την καμπύλη σε χαρτί ή στο φύλλο εργασίας.</translation>
    </message>
    <message>
        <source>x where it reaches the ground</source>
        <translation>x όπου φτάνει στο έδαφος</translation>
    </message>
    <message>
        <source>A number</source>
        <translation>Ένας αριθμός</translation>
    </message>
    <message>
        <source>Click on the picture where the ray reaches the ground.</source>
        <extracomment>Shown after &quot;Click on the picture&quot; until the student clicks on the scene.</extracomment>
        <translation>Κάντε κλικ στην εικόνα εκεί όπου η ακτίνα φτάνει στην επιφάνεια.</translation>
    </message>
    <message>
        <source>Click on the picture</source>
        <translation>Κλικ στην εικόνα</translation>
    </message>
    <message>
        <source>Draw the curve on the travel-time graph: hold the mouse button down from one end to the other.</source>
        <extracomment>Shown after &quot;Draw on the travel-time graph&quot; until the student has drawn the curve.</extracomment>
        <translation>Σχεδιάστε την καμπύλη στο γράφημα χρόνων διαδρομής: κρατήστε πατημένο το κουμπί του ποντικιού από τη μία άκρη ως την άλλη.</translation>
    </message>
    <message>
        <source>Drawn from x = %1 to %2.</source>
        <extracomment>Under a question that asks for a curve, once drawn. %1 and %2 are where it starts and ends along the ground.</extracomment>
        <translation>Σχεδιάστηκε από x = %1 έως %2.</translation>
    </message>
    <message>
        <source>Draw on the travel-time graph</source>
        <translation>Σχεδίαση στο γράφημα χρόνων διαδρομής</translation>
    </message>
</context>
<context>
    <name>views::PanelView</name>
    <message>
        <source>Save the graph</source>
        <extracomment>Title of the dialog that saves a graph of the explorer (Ctrl+S on the graph).</extracomment>
        <translation>Αποθήκευση του γραφήματος</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <extracomment>The file type choice of the Save dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>Εικόνες (*.png *.svg)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <extracomment>Asked before a saved graph replaces a file; %1 is the file&apos;s name.</extracomment>
        <translation>Το %1 υπάρχει ήδη. Να αντικατασταθεί;</translation>
    </message>
    <message>
        <source>The graph was not saved to %1: %2.</source>
        <extracomment>Shown when a graph cannot be saved; %1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Το γράφημα δεν αποθηκεύτηκε στο %1: %2.</translation>
    </message>
    <message>
        <source>Add a caption line that says what made the picture</source>
        <extracomment>Tick box under the file name in the dialogs that save a picture.</extracomment>
        <translation>Προσθήκη γραμμής λεζάντας που λέει τι έφτιαξε την εικόνα</translation>
    </message>
</context>
<context>
    <name>views::TimeBar</name>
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
        <extracomment>Button: go to the last time.</extracomment>
        <translation>▶|</translation>
    </message>
    <message>
        <source>To the end, t = %1 (End)</source>
        <extracomment>%1 is the last time of the bar.</extracomment>
        <translation>Στο τέλος, t = %1 (End)</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Στο τέλος</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Screen reader name of the time slider.</extracomment>
        <translation>Χρόνος</translation>
    </message>
    <message>
        <source>Time from 0 to %1; ← and → step one unit</source>
        <extracomment>%1 is the last time of the bar.</extracomment>
        <translation>Χρόνος από 0 έως %1· τα ← και → τον αλλάζουν κατά μία μονάδα</translation>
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
        <source>‖ Pause</source>
        <extracomment>Button while playing: stops time.</extracomment>
        <translation>‖ Παύση</translation>
    </message>
    <message>
        <source>▶ Play</source>
        <extracomment>Button while paused: lets time run.</extracomment>
        <translation>▶ Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Αναπαραγωγή ή παύση (Διάστημα)</translation>
    </message>
</context>
</TS>
