<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>web::Page</name>
    <message>
        <source>Save as PNG</source>
        <extracomment>Button of the browser page that downloads the picture as a PNG file.</extracomment>
        <translation>Αποθήκευση ως PNG</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <extracomment>Button of the browser page that downloads the picture as an SVG file.</extracomment>
        <translation>Αποθήκευση ως SVG</translation>
    </message>
    <message>
        <source>Drawing area: coefficient %1, scale %2, last ray at %3 degrees</source>
        <extracomment>What a screen reader is told the page&apos;s picture shows; %1 the speed coefficient, %2 the scale, %3 the last ray&apos;s angle.</extracomment>
        <translation>Περιοχή σχεδίασης: συντελεστής %1, κλίμακα %2, τελευταία ακτίνα στις %3 μοίρες</translation>
    </message>
    <message>
        <source>Loading the simulation…</source>
        <extracomment>Shown while the browser loads the program&apos;s core.</extracomment>
        <translation>Φόρτωση της προσομοίωσης…</translation>
    </message>
    <message>
        <source>The simulation could not be started in this browser: %1</source>
        <extracomment>%1 is the browser&apos;s own reason, in its language.</extracomment>
        <translation>Η προσομοίωση δεν μπόρεσε να ξεκινήσει σε αυτό το πρόγραμμα περιήγησης: %1</translation>
    </message>
    <message>
        <source>The link&apos;s %1 “%2” was ignored: %3</source>
        <extracomment>A value in the page&apos;s address was bad. %1 is the value&apos;s name as written in the address (coefficient, scale, angle, t: keep as is), %2 the value, %3 one of the reasons below.</extracomment>
        <translation>Η τιμή «%2» της παραμέτρου %1 του συνδέσμου αγνοήθηκε: %3</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2</source>
        <extracomment>Reason a link&apos;s value was ignored; %1 and %2 the ends of the range.</extracomment>
        <translation>αναμενόταν ακέραιος αριθμός από %1 έως %2</translation>
    </message>
    <message>
        <source>expected an angle in degrees as a number, such as -30 or 12.5</source>
        <extracomment>Reason a link&apos;s angle was ignored. Links are written with a decimal point whatever the language, so keep 12.5 with its point.</extracomment>
        <translation>αναμενόταν γωνία σε μοίρες ως αριθμός, για παράδειγμα -30 ή 12.5</translation>
    </message>
    <message>
        <source>The link asks for a view this page does not have (“%1”); the intro is shown instead.</source>
        <extracomment>%1 is the view named in the address.</extracomment>
        <translation>Ο σύνδεσμος ζητά μια προβολή που δεν έχει αυτή η σελίδα («%1»)· εμφανίζεται η εισαγωγή.</translation>
    </message>
    <message>
        <source>The link&apos;s angle was ignored: it needs the simulation view.</source>
        <extracomment>An angle in a link that opens the intro.</extracomment>
        <translation>Η γωνία του συνδέσμου αγνοήθηκε: χρειάζεται την προβολή της προσομοίωσης.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Button that closes a notice at the top of the page.</extracomment>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Back to the simulation</source>
        <extracomment>Button that leaves the page&apos;s explorer for the simulation view.</extracomment>
        <translation>Πίσω στην προσομοίωση</translation>
    </message>
    <message>
        <source>expected a time from %1 to %2</source>
        <extracomment>Reason a link&apos;s time was ignored; %1 and %2 the ends of the range.</extracomment>
        <translation>αναμενόταν χρόνος από %1 έως %2</translation>
    </message>
    <message>
        <source>Tellura: seismic waves under the ground</source>
        <translation>Tellura: σεισμικά κύματα κάτω από το έδαφος</translation>
    </message>
    <message>
        <source>Wave fronts and rays from a source deep in the ground, where the speed of the waves changes with depth.</source>
        <translation>Μέτωπα κύματος και ακτίνες από μια πηγή βαθιά στο έδαφος, όπου η ταχύτητα των κυμάτων μεταβάλλεται με το βάθος.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>the link gives it again later</source>
        <translation>ο σύνδεσμος το δίνει ξανά αργότερα</translation>
    </message>
    <message>
        <source>this view has no such setting</source>
        <translation>αυτή η προβολή δεν έχει τέτοια ρύθμιση</translation>
    </message>
    <message>
        <source>no such language; the page is shown in English</source>
        <translation>δεν υπάρχει τέτοια γλώσσα· η σελίδα εμφανίζεται στα αγγλικά</translation>
    </message>
    <message>
        <source>expected a number, such as 0 or 12.5</source>
        <translation>αναμενόταν αριθμός, για παράδειγμα 0 ή 12,5</translation>
    </message>
</context>
<context>
    <name>web::TravelTimes</name>
    <message>
        <source>Travel times</source>
        <extracomment>Heading of the travel-time controls of the browser page.</extracomment>
        <translation>Χρόνοι διαδρομής</translation>
    </message>
    <message>
        <source>Travel times along the ground</source>
        <extracomment>Spoken name of the page&apos;s travel-time graph.</extracomment>
        <translation>Χρόνοι διαδρομής κατά μήκος του εδάφους</translation>
    </message>
    <message>
        <source>Arrival time against distance; ← and → move the cursor</source>
        <extracomment>Tooltip of the page&apos;s travel-time graph.</extracomment>
        <translation>Χρόνος άφιξης συναρτήσει της απόστασης· τα ← και → μετακινούν τον δρομέα</translation>
    </message>
    <message>
        <source>Travel times: cursor at x = %1</source>
        <extracomment>Start of the spoken readout of the page&apos;s travel-time graph; %1 is a position.</extracomment>
        <translation>Χρόνοι διαδρομής: δρομέας στο x = %1</translation>
    </message>
</context>
<context>
    <name>web::Lab</name>
    <message>
        <source>G&amp;round, layers from the top</source>
        <translation>&amp;Έδαφος, στρώματα από την επιφάνεια</translation>
    </message>
    <message>
        <source>Layers from the top joined by /, each SPEED[,GRADIENT][:THICKNESS], the last without a thickness: 5:30/8</source>
        <translation>Στρώματα από την επιφάνεια προς τα κάτω, χωρισμένα με /, το καθένα ΤΑΧΥΤΗΤΑ[,ΚΛΙΣΗ ΤΑΧΥΤΗΤΑΣ][:ΠΑΧΟΣ], το τελευταίο χωρίς πάχος: 5:30/8</translation>
    </message>
    <message>
        <source>A ground of your own</source>
        <translation>Ένα δικό σας έδαφος</translation>
    </message>
    <message>
        <source>Speed against depth</source>
        <translation>Ταχύτητα ως προς το βάθος</translation>
    </message>
    <message>
        <source>Open the ground lab</source>
        <translation>Άνοιγμα του εργαστηρίου εδάφους</translation>
    </message>
</context>
<context>
    <name>web::Lesson</name>
    <message>
        <source>Open lesson…</source>
        <extracomment>Button of the page&apos;s heading that opens a lesson file (.tellura); a file dropped on the page opens too.</extracomment>
        <translation>Άνοιγμα μαθήματος…</translation>
    </message>
    <message>
        <source>Copy lesson link</source>
        <extracomment>Button of the lesson panel: copies a link that carries the whole lesson, answers included.</extracomment>
        <translation>Αντιγραφή συνδέσμου μαθήματος</translation>
    </message>
    <message>
        <source>Copy student link</source>
        <extracomment>Button of the lesson panel: copies a link to the copy for students, without the answers and without what is hidden.</extracomment>
        <translation>Αντιγραφή συνδέσμου για μαθητές</translation>
    </message>
    <message>
        <source>Link</source>
        <extracomment>Label of the box that shows the last link made.</extracomment>
        <translation>Σύνδεσμος</translation>
    </message>
    <message>
        <source>Close the lesson</source>
        <extracomment>Button of the lesson panel: closes the panel; the view stays as it is.</extracomment>
        <translation>Κλείσιμο του μαθήματος</translation>
    </message>
    <message>
        <source>from the link</source>
        <extracomment>Stands for the file&apos;s name in “The lesson %1 was not opened” when the lesson came from a link.</extracomment>
        <translation>από τον σύνδεσμο</translation>
    </message>
    <message>
        <source>the link does not hold a lesson; copy it again whole</source>
        <extracomment>Why a lesson link could not be opened: it was cut short or changed.</extracomment>
        <translation>ο σύνδεσμος δεν περιέχει μάθημα· αντιγράψτε τον ξανά ολόκληρο</translation>
    </message>
    <message>
        <source>Fields this page does not know were ignored: %1.</source>
        <extracomment>%1 lists the lesson&apos;s fields by their names in the file (keep as is), separated by commas.</extracomment>
        <translation>Πεδία που αυτή η σελίδα δεν γνωρίζει αγνοήθηκαν: %1.</translation>
    </message>
    <message>
        <source>This page&apos;s explorer has no refracted front and no probe: the lesson&apos;s are left out.</source>
        <extracomment>Shown when a lesson&apos;s explorer shows the refracted front or the probe, which the page&apos;s explorer lacks.</extracomment>
        <translation>Η εξερεύνηση αυτής της σελίδας δεν έχει διαθλώμενο μέτωπο ούτε ανιχνευτή: όσα ορίζει το μάθημα παραλείπονται.</translation>
    </message>
    <message>
        <source>%1 picks are at receivers this page&apos;s lab does not have and were left out.</source>
        <extracomment>%1 is a count of picks.</extracomment>
        <translation>Αναγνώσεις αφίξεων σε δέκτες που δεν έχει το εργαστήριο αυτής της σελίδας παραλείφθηκαν: %1.</translation>
    </message>
    <message>
        <source>The lesson link was copied.</source>
        <extracomment>After Copy lesson link, when the link is on the clipboard.</extracomment>
        <translation>Ο σύνδεσμος του μαθήματος αντιγράφηκε.</translation>
    </message>
    <message>
        <source>The student link was copied.</source>
        <extracomment>After Copy student link, when the link is on the clipboard.</extracomment>
        <translation>Ο σύνδεσμος για τους μαθητές αντιγράφηκε.</translation>
    </message>
    <message>
        <source>The link is in the box below; copy it from there.</source>
        <extracomment>When the browser did not let the page put the link on the clipboard.</extracomment>
        <translation>Ο σύνδεσμος βρίσκεται στο πλαίσιο από κάτω· αντιγράψτε τον από εκεί.</translation>
    </message>
</context>
</TS>
