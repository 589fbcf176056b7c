package heron.host;

/** The texts of a dialog. Without a `no` it has one button. */
record Question(String title, String headline, String detail, String yes, String no) {}
