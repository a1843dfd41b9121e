// SPDX-License-Identifier: MIT
// A stub of the Android API for the build machine's checks: signatures only, never shipped.
package android.view;

public abstract class Window {
    public void addFlags(int flags) { throw new RuntimeException("Stub!"); }
}
