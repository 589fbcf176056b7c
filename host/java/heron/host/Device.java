package heron.host;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The facts by which the game judges a device. Memory is in bytes, the clock in kHz; 0 is unknown. */
public record Device(String name, String systemVersion, long totalMemory, long freeMemory, long clock, int cores) {
    public static Device thisMachine() {
        String name = System.getProperty("os.name") + " " + System.getProperty("os.arch");
        long clock = number("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "");
        if (clock == 0)
            clock = number("/proc/cpuinfo", "cpu MHz") * 1000;
        return new Device(name, System.getProperty("os.version"), number("/proc/meminfo", "MemTotal") * 1024,
                number("/proc/meminfo", "MemAvailable") * 1024, clock, Runtime.getRuntime().availableProcessors());
    }

    public String cpuData() {
        return name + "," + clock + "," + cores;
    }

    /** The whole number that follows the label in a system file. */
    private static long number(String file, String label) {
        try {
            Matcher match = Pattern.compile(label + "[\\s:]*(\\d{1,18})").matcher(Files.readString(Path.of(file)));
            return match.find() ? Long.parseLong(match.group(1)) : 0;
        } catch (IOException unreadable) {
            return 0;
        }
    }
}
