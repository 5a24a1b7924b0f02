import java.lang.ref.WeakReference;

/** Has a method of each signature that the game calls, and tells what it was given. */
public final class Probe {
    private static int calls;
    private static String lastText = "";
    private static long lastNumber;
    private static WeakReference<String> lastArgument = new WeakReference<>(null);

    public static boolean isSignedIn() { return true; }
    public static int getPPI() { return 432; }

    public static void show() { calls += 1; }
    public static void show(String text) { calls += 10; remember(text); }
    public static void show(String text, long number) { calls += 100; remember(text); lastNumber = number; }

    public static int countCalls() { return calls; }
    public static boolean gotTheScore() { return lastText.equals("board7") && lastNumber == 5_000_000_000L; }

    public static boolean failToAnswer() { throw new IllegalStateException(); }
    public static int failToCount() { throw new IllegalStateException(); }
    public static void failToShow(String text) { remember(text); throw new IllegalStateException(); }

    /** False while native code still holds a reference to the last text. */
    public static boolean isArgumentReleased() {
        System.gc();
        return lastArgument.get() == null;
    }

    private static void remember(String text) {
        lastText = new String(text);
        lastArgument = new WeakReference<>(text);
    }
}
