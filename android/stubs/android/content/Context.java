// SPDX-License-Identifier: MIT
// A stub of the Android API for the build machine's checks: signatures only, never shipped.
package android.content;

public abstract class Context {
    public abstract Context getApplicationContext();

    public abstract void startActivity(Intent intent);
}
