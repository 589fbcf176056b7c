package heron.host;

import java.nio.file.Path;

/** The command line. A window size of 0 fits the screen. */
record Options(Path resources, Path saves, int width, int height) {
    /** Throws IllegalArgumentException with a line for the player. */
    static Options parse(String[] arguments, Path home) {
        Path resources = home.resolve("resources");
        Path saves = defaultSaves();
        String size = "0x0";
        for (int i = 0; i < arguments.length; i += 2) {
            switch (arguments[i]) {
                case "--saves" -> saves = Path.of(value(arguments, i));
                case "--resources" -> resources = Path.of(value(arguments, i));
                case "--window" -> size = windowSize(value(arguments, i));
                default -> throw new IllegalArgumentException("unknown option " + arguments[i] + "; see ./play --help");
            }
        }
        String[] sides = size.split("x");
        return new Options(resources.toAbsolutePath(), saves.toAbsolutePath(), Integer.parseInt(sides[0]),
                Integer.parseInt(sides[1]));
    }

    private static String value(String[] arguments, int option) {
        if (option + 1 == arguments.length || arguments[option + 1].isEmpty())
            throw new IllegalArgumentException(arguments[option] + " needs a value; see ./play --help");
        return arguments[option + 1];
    }

    private static String windowSize(String text) {
        if (!text.matches("[1-9]\\d{2,3}x[1-9]\\d{2,3}"))
            throw new IllegalArgumentException("--window needs a size such as 480x854, not " + text);
        return text;
    }

    private static Path defaultSaves() {
        String dataHome = System.getenv().getOrDefault("XDG_DATA_HOME", "");
        if (dataHome.startsWith("/"))
            return Path.of(dataHome, "heron");
        return Path.of(System.getenv().getOrDefault("HOME", System.getProperty("user.home")), ".local/share/heron");
    }
}
